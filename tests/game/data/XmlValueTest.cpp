/*
 * Checks how XmlValue turns attribute text into numbers: the Parse functions give an empty
 * optional for text they refuse, while Int and Float take a node and an attribute name and raise
 * an eng::Fault instead.
 */
#include "game/data/XmlValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Fault.h"

namespace wf {
namespace {

TEST(XmlValueTest, IntegersAreDecimal32BitWithAnOptionalSign) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit in an int and
  // the minus sign is applied only afterwards. Blanks around a number are accepted, blanks inside
  // it are not.
  const Case cases[] = {
      {"0", 0},
      {"200", 200},
      {"-15", -15},
      {"+7", 7},
      {" 42 ", 42},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-3", std::nullopt},
      {"1.5", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(XmlValue::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(XmlValueTest, NumbersUseAPointWhateverTheLocale) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // A comma is refused rather than read as 1, and 1e99 is refused because it lies beyond the range
  // of float.
  const Case cases[] = {
      {"1.6", 1.6f},         {"-2.0", -2.0f},       {"0.05", 0.05f},        {"3", 3.0f},
      {" -0.5", -0.5f},      {"1e2", 100.0f},       {"1,5", std::nullopt},  {"", std::nullopt},
      {"abc", std::nullopt}, {"nan", std::nullopt}, {"1e99", std::nullopt}, {"2.5x", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlValue::ParseFloat(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(XmlValueTest, ABadOrMissingValueIsAFaultThatSaysWhere) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<Infos><level3><Info hp=\"60\" /><Info hp=\"lots\" posX=\"1.5\" /></level3></Infos>"));
  const pugi::xml_node second = doc.child("Infos").child("level3").last_child();

  EXPECT_EQ(XmlValue::Int(doc.child("Infos").child("level3").first_child(), "hp"), 60);
  EXPECT_FLOAT_EQ(XmlValue::Float(second, "posX"), 1.5f);
  EXPECT_EQ(XmlValue::Text(second, "missing"), "");
  // Caught by hand because the message matters: its path counts siblings from 1, so the second
  // Info is Info[2].
  try {
    XmlValue::Int(second, "hp");
    FAIL() << "no fault";
  } catch (const eng::Fault& fault) {
    const std::string what = fault.what();
    EXPECT_NE(what.find("/Infos/level3[1]/Info[2]"), std::string::npos) << what;
    EXPECT_NE(what.find("\"lots\""), std::string::npos) << what;
  }
  EXPECT_THROW(XmlValue::Float(second, "posY"), eng::Fault);
}

}  // namespace
}  // namespace wf
