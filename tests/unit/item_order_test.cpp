// tests/unit/item_order_test.cpp
#include "store/item_order.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "store/ini_document.h"
#include "store/store_texts.h"
#include "store_test_support.h"

namespace {

const std::string kHash = std::string(store_text::kIconHashKey) + "=";
const std::string kIconSource = std::string(store_text::kIconSourceKey) + "=";

// An item section as the program writes it.
std::string Item(const std::string& name) { return "[" + name + "]\r\nk=" + name + "\r\n" + kHash + name + ".ico\r\n"; }

const std::string A = Item("A"), B = Item("B"), C = Item("C");

struct Case {
  std::string text;
  std::string name;
  ItemMove move;
  std::optional<std::string> expected;  // nothing: nothing is written
};

TEST(ItemOrder, MovesWholeSectionsAsTheMenuSays) {
  const std::string comments = "; my items\r\n\r\n";
  const std::string withIcon = "[A]\r\nk=A\r\n" + kHash + "new.ico\r\n" + kIconSource + "\r\n";  // key after the hash
  const std::string cNoBreak = "[C]\r\n" + kHash + "C.ico";
  const std::string noHash = "[B]\r\nk=B\r\n";
  const Case cases[] = {
      {A + B + C, "C", ItemMove::kUp, A + C + B},
      {A + B + C, "B", ItemMove::kUp, B + A + C},
      {A + B + C, "A", ItemMove::kUp, std::nullopt},
      {A + B + C, "A", ItemMove::kDown, B + A + C},
      {A + B + C, "B", ItemMove::kDown, A + C + B},
      {A + B + C, "C", ItemMove::kDown, std::nullopt},
      {A + B + C, "C", ItemMove::kToFront, C + A + B},
      {A + B + C, "A", ItemMove::kToEnd, B + C + A},
      {A, "A", ItemMove::kToFront, A},
      {A, "A", ItemMove::kToEnd, A},
      // Lines before the first section: the block goes before them.
      {comments + A + B + C, "C", ItemMove::kToFront, C + comments + A + B},
      {comments + A + B + C, "B", ItemMove::kUp, B + comments + A + C},
      {comments + A + B + C, "C", ItemMove::kUp, comments + A + C + B},
      {comments + A + B, "A", ItemMove::kToEnd, comments + B + A},
      // Every key of the item moves with it, also one written after its hash.
      {withIcon + B + C, "A", ItemMove::kDown, B + withIcon + C},
      {B + withIcon, "B", ItemMove::kDown, withIcon + B},
      // The last section without a line break gets one when another follows it.
      {A + B + cNoBreak, "C", ItemMove::kUp, A + cNoBreak + "\r\n" + B},
      {A + B + cNoBreak, "C", ItemMove::kToEnd, A + B + cNoBreak},
      // A section without a "图标hash" line cannot be delimited as an item: no move touches it.
      {A + noHash + C, "C", ItemMove::kUp, std::nullopt},
      {A + noHash + C, "A", ItemMove::kDown, std::nullopt},
      {A + noHash + C, "B", ItemMove::kToFront, std::nullopt},
      {A + noHash + C, "C", ItemMove::kToFront, C + A + noHash},
      // ... but the moves at the ends use no neighbour: the second goes to the front, the one
      // before the last to the end, whatever section is next to them.
      {noHash + A + C, "A", ItemMove::kUp, A + noHash + C},
      {A + C + noHash, "C", ItemMove::kDown, A + noHash + C},
      {comments + noHash + A, "A", ItemMove::kUp, A + comments + noHash},
      // Names match byte for byte; the item is the first section of its name.
      {A + B + C, "a", ItemMove::kToFront, std::nullopt},
      {A + B + "[A]\r\n" + kHash + "2\r\n", "A", ItemMove::kDown, B + A + "[A]\r\n" + kHash + "2\r\n"},
      {A + B + "[A]\r\n" + kHash + "2\r\n", "A", ItemMove::kUp, std::nullopt},
      // Lines end at CR, LF or both: each stays a line end of its own.
      {"\n[A]\n" + kHash + "1\r\n[B]\r\n" + kHash + "2\r", "B", ItemMove::kToFront,
       "[B]\r\n" + kHash + "2\r\n\n[A]\n" + kHash + "1\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithItemMoved(c.text, c.name, c.move), c.expected) << c.name << " " << int(c.move) << "\n" << c.text;
}

TEST(ItemOrder, SwapExchangesTheTwoSections) {
  struct SwapCase { std::string text, name, partner; std::optional<std::string> expected; };
  const SwapCase cases[] = {
      {A + B + C, "A", "C", C + B + A},
      {A + B + C, "C", "B", A + C + B},
      {"; c\r\n" + A + B, "B", "A", "; c\r\n" + B + A},
      {A + B + C, "A", "A", std::nullopt},
      {A + B + C, "A", "X", std::nullopt},
      {A + "[B]\r\nk=1\r\n" + C, "A", "B", std::nullopt},
  };
  for (const SwapCase& c : cases) EXPECT_EQ(WithItemsSwapped(c.text, c.name, c.partner), c.expected) << c.text;
}

TEST(ItemOrder, KeepsEveryByteOfLargeAndBinarySections) {
  const std::string big = "[big]\r\nk=" + std::string(100000, 'x') + "\r\n" + kHash + "b.ico\r\n";
  const std::string nul = "[nul]\r\n" + std::string("v=\0\0\xFF\r\n", 7) + kHash + std::string("n\0.ico\r\n", 8);
  const std::optional<GbkText> moved = WithItemMoved(A + big + nul, "nul", ItemMove::kToFront);
  EXPECT_EQ(moved, nul + A + big);
  EXPECT_EQ(WithItemsSwapped(*moved, "big", "nul"), big + A + nul);
  // The moved item still reads as itself.
  EXPECT_EQ(IniDocument(*moved).SectionNames(), (std::vector<GbkText>{"nul", "A", "big"}));
}

class ItemOrderFileTest : public store_test::StoreTest {};

TEST_F(ItemOrderFileTest, AFileIsReadOnceAndWrittenOnlyWhenTheOrderChanges) {
  WriteData("cat.ini", A + B + C);
  EXPECT_EQ(MoveItemInFile(DataPath("cat.ini"), "C", ItemMove::kUp), OrderEditResult::kWritten);
  EXPECT_EQ(ReadData("cat.ini"), A + C + B);
  EXPECT_EQ(SwapItemsInFile(DataPath("cat.ini"), "A", "B"), OrderEditResult::kWritten);
  EXPECT_EQ(ReadData("cat.ini"), B + C + A);
  EXPECT_EQ(MoveItemInFile(DataPath("cat.ini"), "B", ItemMove::kUp), OrderEditResult::kUnchanged);
  EXPECT_EQ(MoveItemInFile(DataPath("cat.ini"), "B", ItemMove::kToFront), OrderEditResult::kUnchanged);
  EXPECT_EQ(ReadData("cat.ini"), B + C + A);
  EXPECT_EQ(MoveItemInFile(DataPath("none.ini"), "B", ItemMove::kToEnd), OrderEditResult::kUnchanged);
  EXPECT_FALSE(file_io::FileExists(DataPath("none.ini")));
}

}  // namespace
