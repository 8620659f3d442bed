/*
 * Writes records to XML files and reads them back, then feeds the reader damaged files. A record
 * type names its fields once in ListFields, and that one list serves both directions. Reading
 * returns an empty result on failure, so a caller never gets a half-filled record.
 */
#include "foundation/XMLOp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

struct Leaf {
  std::string name;
  // Fields need defaults, as a field missing from a file is left untouched by the reader.
  float weight = 0;
  bool ripe = false;
  void ListFields(XmlFields& fields) { fields("name", name)("weight", weight)("ripe", ripe); }
};

struct Branch {
  int level = 0;
  std::string label = "unset";
  std::vector<Leaf> leaves;
  std::vector<int> marks;
  Leaf top;
  // Covers the kinds of field a list can hold: plain values, lists of records, lists of numbers
  // and a nested record.
  void ListFields(XmlFields& fields) {
    fields("level", level)("label", label)("leaves", leaves)("marks", marks)("top", top);
  }
};

class XMLOpTest : public ::testing::Test {
 protected:
  std::filesystem::path File(const char* name) { return test.dataFolder() / name; }
  void Write(const std::filesystem::path& path, const char* text) { std::ofstream(path) << text; }
  Testing::TestGame test;
};

TEST_F(XMLOpTest, ANestedRecordComesBackAsItWasWritten) {
  // The label needs escaping in XML, and 1e-7 comes back equal only if enough digits are written.
  Branch branch{3, "Zoë & <co>", {{"apple", 0.25f, true}, {"pear", 1e-7f, false}}, {4, -2}, {"crown", 2.5f, true}};
  ASSERT_TRUE(XMLOp::Serialize(branch, File("branch.xml")));
  auto back = XMLOp::Deserialize<Branch>(File("branch.xml"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->level, 3);
  EXPECT_EQ(back->label, "Zoë & <co>");
  ASSERT_EQ(back->leaves.size(), 2u);
  EXPECT_EQ(back->leaves[1].name, "pear");
  EXPECT_EQ(back->leaves[1].weight, 1e-7f);
  EXPECT_TRUE(back->leaves[0].ripe);
  EXPECT_EQ(back->marks, (std::vector<int>{4, -2}));
  EXPECT_EQ(back->top.weight, 2.5f);
}

TEST_F(XMLOpTest, AFieldMissingFromTheFileKeepsItsDefault) {
  Write(File("short.xml"), "<Branch><level>7</level></Branch>");
  auto back = XMLOp::Deserialize<Branch>(File("short.xml"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->level, 7);
  EXPECT_EQ(back->label, "unset");
}

// The messages name the place of the damage, down to the list index as in leaves[0].ripe. The last
// number is refused because it exceeds 2147483647, the largest 32-bit integer.
TEST_F(XMLOpTest, ADamagedFileIsAnErrorAndGivesNothing) {
  struct Case {
    const char* text;
    const char* said;
  };
  for (const Case& c : {Case{"<Branch><level>7</lev", "branch.xml"}, Case{"<Other/>", "holds no Branch"},
                        Case{"<Branch><level>seven</level></Branch>", "'seven' of level"},
                        Case{"<Branch><leaves><item><ripe>maybe</ripe></item></leaves></Branch>", "leaves[0].ripe"},
                        Case{"<Branch><level>99999999999</level></Branch>", "of level does not fit"}}) {
    SCOPED_TRACE(c.text);
    // Cleared on each pass, so an error from the case before can't satisfy the check.
    test.logs().Clear();
    Write(File("branch.xml"), c.text);
    EXPECT_FALSE(XMLOp::Deserialize<Branch>(File("branch.xml")));
    EXPECT_TRUE(test.logs().Contains(Engine::LogLevel::Error, c.said));
  }
  EXPECT_FALSE(XMLOp::Deserialize<Branch>(File("absent.xml")));
}

}  // namespace
}  // namespace Vessik::Core
