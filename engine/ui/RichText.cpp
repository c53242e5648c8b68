/*
 * Splits marked-up text into runs of equal style. The parser reads the text once from left to
 * right, keeping a list of open tags; each character takes the style those tags add up to and
 * joins the last run if the style matches. Tags that are not understood stay in the text as they
 * were written. Plain bypasses the markup, while StripTags parses and keeps only the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace eng {
namespace {

enum class TagKind { Color, Size, Bold, Italic };

// An open tag and what it sets.
struct OpenTag {
  TagKind kind;
  Color color;
  int size = 0;
};

struct NamedColor {
  const char* name;
  uint32_t rgba;
};

// The markup colour names; the values follow the usual web colours.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
};

// Red is in the highest byte and alpha in the lowest, so 0xffa500ff gives full red and full alpha.
Color FromRgba(uint32_t v) {
  return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
          (v & 0xff) / 255.0f};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  // Both ends must carry the same quote mark; the length check keeps a lone quote from counting as
  // a pair.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool ParseSize(std::string_view v, int& out) {
  // Four digits at most keep the sum below 10000, so it cannot overflow before the range check.
  if (v.empty() || v.size() > 4) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n <= 0 || n > RichText::kMaxSize) return false;
  out = n;
  return true;
}

bool KindOf(const std::string& name, TagKind& kind) {
  if (name == "color") {
    kind = TagKind::Color;
  } else if (name == "size") {
    kind = TagKind::Size;
  } else if (name == "b") {
    kind = TagKind::Bold;
  } else if (name == "i") {
    kind = TagKind::Italic;
  } else {
    return false;
  }
  return true;
}

// Serves one parse: Run moves the runs out, and the text is only a view, so it must outlive the
// parser.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<TextRun> Run() {
    size_t i = 0;
    while (i < text_.size()) {
      size_t close = text_[i] == '<' ? text_.find('>', i + 1) : std::string_view::npos;
      if (close != std::string_view::npos && Apply(text_.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
      // Only the '<' is taken as text and the scan resumes right after it, so a real tag further
      // on still counts: in "a<b<i>x" the piece "b<i" is refused, but "<i>" then opens.
      Append(text_.substr(i, 1));
      ++i;
    }
    return std::move(runs_);
  }

 private:
  // A recognised tag opens or closes; anything else stays text.
  bool Apply(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') return Close(Lower(tag.substr(1)));
    size_t eq = tag.find('=');
    bool hasValue = eq != std::string_view::npos;
    TagKind kind;
    // Without '=' the whole tag is the name. Spaces are not trimmed, so "<b >" stays text.
    if (!KindOf(Lower(tag.substr(0, eq)), kind)) return false;
    std::string_view value = hasValue ? Unquote(tag.substr(eq + 1)) : "";
    OpenTag open{kind, {}, 0};
    switch (kind) {
      case TagKind::Color:
        if (!hasValue || !RichText::ParseColor(value, open.color)) return false;
        break;
      case TagKind::Size:
        if (!hasValue || !ParseSize(value, open.size)) return false;
        break;
      case TagKind::Bold:
      case TagKind::Italic:
        if (hasValue) return false;
        break;
    }
    // Reached only with a valid value, so a refused tag leaves the open list unchanged.
    open_.push_back(open);
    return true;
  }

  bool Close(const std::string& name) {
    TagKind kind;
    if (!KindOf(name, kind)) return false;
    // Searches from the innermost tag and ignores nesting of other kinds: "<b><i></b>x" closes the
    // bold and leaves x italic.
    auto it = std::find_if(open_.rbegin(), open_.rend(),
                           [kind](const OpenTag& t) { return t.kind == kind; });
    if (it == open_.rend()) return false;
    // A reverse iterator's base is one element further on, so stepping once before taking it gives
    // the found tag itself.
    open_.erase(std::next(it).base());
    return true;
  }

  // The style of the open tags, inner ones over outer ones.
  TextStyle Style() const {
    TextStyle s;
    // Working from the whole list lets a closed inner colour or size fall back to the outer one.
    for (const OpenTag& t : open_) {
      switch (t.kind) {
        case TagKind::Color:
          s.hasColor = true;
          s.color = t.color;
          break;
        case TagKind::Size:
          s.size = t.size;
          break;
        case TagKind::Bold:
          s.bold = true;
          break;
        case TagKind::Italic:
          s.italic = true;
          break;
      }
    }
    return s;
  }

  void Append(std::string_view piece) {
    TextStyle style = Style();
    // Comparing styles rather than tags keeps "a<b></b>c" a single run.
    if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({"", style});
    runs_.back().text.append(piece);
  }

  std::string_view text_;
  // Outermost first; a tag never closed applies to the end of the text.
  std::vector<OpenTag> open_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) {
  return Parser(markup).Run();
}

std::vector<TextRun> RichText::Plain(std::string_view text) {
  // Empty text gives no runs, the same as Parse.
  if (text.empty()) return {};
  return {{std::string(text), {}}};
}

bool RichText::ParseColor(std::string_view value, Color& out) {
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t v = 0;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) return false;
      v = (v << 4) | static_cast<uint32_t>(d);
    }
    // Six digits mean opaque: "#ff8000" becomes 0xff8000ff.
    if (hex.size() == 6) v = (v << 8) | 0xff;
    out = FromRgba(v);
    return true;
  }
  // Names match in any letter case, and a failed lookup leaves the output untouched.
  std::string name = Lower(value);
  for (const NamedColor& c : kNamedColors) {
    if (name == c.name) {
      out = FromRgba(c.rgba);
      return true;
    }
  }
  return false;
}

std::string RichText::StripTags(std::string_view markup) {
  std::string out;
  for (const TextRun& r : Parse(markup)) out += r.text;
  return out;
}

}  // namespace eng
