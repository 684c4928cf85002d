// tests/unit/item_pictures_test.cpp
// The item table names each shown item's cached icon file and its stamp, from which the view
// makes and finds the item's picture: a file written anew is a new picture, an unchanged one the
// same; nothing of an icon file is read to fill the table.
#include <gtest/gtest.h>

#include "store/item_cell.h"
#include "store/item_store.h"
#include "store_test_support.h"

namespace {

using store_test::IconName;
using store_test::Section;

class ItemPicturesTest : public store_test::StoreTest {
 protected:
  GbkText Cached(const GbkText& name, const std::string& bytes = "icon") {
    WriteData(IconName(name), bytes);
    return Section(name, "C:\\" + name + ".exe", IconName(name));
  }
  std::vector<std::pair<std::string, file_io::FileStamp>> Sources() const {
    std::vector<std::pair<std::string, file_io::FileStamp>> sources;
    for (const ItemRecord& item : GetItemTable()) sources.emplace_back(item.iconFile, item.iconStamp);
    return sources;
  }
};

TEST_F(ItemPicturesTest, EachItemNamesItsCacheFileAsItIsNow) {
  WriteData(IconName("shared"), "shared icon");
  WriteData("cat.ini", Cached("A") + Cached("B", "b") + Section("C", "C:\\c.exe", IconName("shared")) +
                           Section("D", "C:\\d.exe", IconName("shared")));
  ASSERT_TRUE(OpenCategoryFile("cat"));
  const auto first = Sources();
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0], std::make_pair(DataPath(IconName("A")), *file_io::StampOf(DataPath(IconName("A")))));
  EXPECT_EQ(first[1].second.size, 1u);
  EXPECT_EQ(first[2], first[3]) << "items sharing a file share its picture";

  ReloadItems();
  EXPECT_EQ(Sources(), first);

  WriteData(IconName("B"), "another icon");  // the same name, other content: a picture of its own
  ReloadItems();
  EXPECT_EQ(Sources()[1].first, DataPath(IconName("B")));
  EXPECT_EQ(Sources()[1].second, *file_io::StampOf(DataPath(IconName("B"))));
  EXPECT_NE(Sources()[1].second, first[1].second);
  EXPECT_EQ(Sources()[0], first[0]);
}

TEST_F(ItemPicturesTest, ADeletedCacheFileIsNotShownFromMemory) {
  WriteData("cat.ini", Cached("A") + Cached("B"));
  ASSERT_TRUE(OpenCategoryFile("cat"));
  ASSERT_TRUE(file_io::RemoveFile(DataPath(IconName("A"))));
  ReloadItems();  // A's target is gone too: asked about and kept, not shown
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"B"}));
}

TEST_F(ItemPicturesTest, ATypedIconSizeLaysOutTheCellsButBoundsThePictures) {
  WriteData("cat.ini", Cached("A") + Cached("B"));
  struct Case { int32_t size; int32_t pictureSide; };
  const Case cases[] = {{100000, kMaxPictureSide}, {128, 128}, {0, 0}, {-5, 0}, {INT32_MAX, kMaxPictureSide}};
  for (const Case& c : cases) {
    ui_.grid.iconSize = c.size;
    ASSERT_TRUE(OpenCategoryFile("cat")) << c.size;
    ASSERT_EQ(Sources().size(), 2u) << c.size;
    EXPECT_EQ(GetItemTable()[0].cell.height, CellForSection(1, c.size, 16, 0).height) << c.size;
    EXPECT_EQ(PictureSideFor(c.size), c.pictureSide) << c.size;
  }
}

}  // namespace
