/*
 * Collects named entries and packs them with libzip into an archive held in memory. Finish writes
 * into a buffer source, closes the archive into it and reads the bytes back. It leaves the entries
 * as they are, and libzip failures surface as a Fault.
 */
#include "engine/bundle/BundleWriter.h"

#include <zip.h>

#include <cstdio>

#include "engine/core/Fault.h"

namespace eng {
namespace {

// 1980-01-01, the earliest time a zip entry can carry: the same bytes on every build.
constexpr time_t kFixedTime = 315532800;

[[noreturn]] void Throw(const std::string& what, zip_error_t* error) {
  throw Fault("cannot build the bundle: " + what + ": " + zip_error_strerror(error));
}

std::string ReadBack(zip_source_t* source) {
  if (zip_source_open(source) < 0) Throw("reopening it", zip_source_error(source));
  zip_source_seek(source, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(source);
  zip_source_seek(source, 0, SEEK_SET);
  std::string bytes(static_cast<size_t>(size < 0 ? 0 : size), '\0');
  const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  if (size < 0 || read != size) Throw("reading it back", zip_source_error(source));
  return bytes;
}

}  // namespace

void BundleWriter::Add(const std::string& asset, const std::string& file, std::string bytes) {
  entries_.push_back({asset + "/" + file, std::move(bytes)});
}

std::string BundleWriter::Finish() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!target) Throw("a buffer", &error);
  zip_source_keep(target);  // it outlives the archive, which is closed into it
  zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!zip) {
    // Two references are held here, the one from creation and the one zip_source_keep added, so
    // both are released.
    zip_source_free(target);
    zip_source_free(target);
    Throw("an archive", &error);
  }
  for (const Entry& entry : entries_) {
    // The final 0 leaves the data owned by entries_; libzip reads it only in zip_close, so it must
    // stay unchanged until then.
    zip_source_t* data = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index =
        data ? zip_file_add(zip, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes the source over only on success, so after a failure it is freed here.
      if (data) zip_source_free(data);
      zip_discard(zip);
      zip_source_free(target);
      throw Fault("cannot build the bundle: adding '" + entry.name + "'");
    }
    zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  if (zip_close(zip) < 0) {
    // A failed zip_close leaves the archive open; its error text is copied before zip_discard
    // frees it.
    const std::string why = zip_strerror(zip);
    zip_discard(zip);
    zip_source_free(target);
    throw Fault("cannot build the bundle: " + why);
  }
  std::string bytes = ReadBack(target);
  zip_source_free(target);
  return bytes;
}

}  // namespace eng
