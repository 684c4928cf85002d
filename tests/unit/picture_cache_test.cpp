// tests/unit/picture_cache_test.cpp
// The bounded picture cache: found again by file, stamp and size; least recently used forgotten
// first; never above its budget; "no picture" remembered too; a file's entries forgotten when
// it is rewritten or removed.
#include <gtest/gtest.h>

#include "icons/picture_cache.h"

namespace {

PictureRef Picture(int size) {
  auto picture = std::make_shared<ItemPicture>();
  picture->size = size;
  picture->pixels.assign(size_t(size) * size_t(size), 0xFFFFFF);
  return picture;
}

PictureKey Key(const std::string& file, int size = 64, uint64_t writeTime = 1) {
  return {file, {100, writeTime}, size};
}

TEST(PictureCache, FindsAPictureByFileStampAndSizeOnly) {
  PictureCache cache;
  const PictureRef a = Picture(64);
  cache.Store(Key("a.png"), a);
  cache.Store(Key("broken.bmp"), nullptr);

  PictureRef found;
  ASSERT_TRUE(cache.Lookup(Key("a.png"), found));
  EXPECT_EQ(found, a);
  ASSERT_TRUE(cache.Lookup(Key("broken.bmp"), found));
  EXPECT_EQ(found, nullptr) << "a file that gave no picture is not read again";
  EXPECT_FALSE(cache.Lookup(Key("a.png", 32), found)) << "another icon size";
  EXPECT_FALSE(cache.Lookup(Key("a.png", 64, 2), found)) << "the file was written since";
  EXPECT_FALSE(cache.Lookup(Key("b.png"), found));

  const PictureRef again = Picture(64);
  cache.Store(Key("a.png"), again);  // replaces, counted once
  ASSERT_TRUE(cache.Lookup(Key("a.png"), found));
  EXPECT_EQ(found, again);
  EXPECT_EQ(cache.Entries(), 2u);
  EXPECT_EQ(cache.Bytes(), PictureCache::CostOf(Key("a.png"), again) + PictureCache::CostOf(Key("broken.bmp"), nullptr));
}

TEST(PictureCache, StaysWithinItsBudgetForgettingTheLeastRecentlyUsed) {
  const size_t one = PictureCache::CostOf(Key("f0"), Picture(64));
  PictureCache cache(3 * one + one / 2);  // room for three
  for (int i = 0; i < 3; ++i) cache.Store(Key("f" + std::to_string(i)), Picture(64));
  PictureRef found;
  ASSERT_TRUE(cache.Lookup(Key("f0"), found));  // f0 used again: f1 is now the oldest
  const PictureRef held = Picture(64);
  cache.Store(Key("f1b"), held);
  cache.Store(Key("f3"), Picture(64));
  EXPECT_TRUE(cache.Lookup(Key("f0"), found));
  EXPECT_FALSE(cache.Lookup(Key("f1"), found));
  EXPECT_FALSE(cache.Lookup(Key("f2"), found));
  EXPECT_TRUE(cache.Lookup(Key("f3"), found));
  EXPECT_LE(cache.Bytes(), cache.Budget());
  EXPECT_EQ(cache.Entries(), 3u);

  // Thousands of pictures through a small cache: the budget holds throughout, and a picture
  // still held by a paint outlives its entry.
  for (int i = 0; i < 5000; ++i) {
    cache.Store(Key("many" + std::to_string(i), 22 + i % 100), Picture(22 + i % 100));
    ASSERT_LE(cache.Bytes(), cache.Budget());
  }
  EXPECT_FALSE(cache.Lookup(Key("f1b"), found));
  EXPECT_EQ(held->pixels.size(), 64u * 64u);

  // A picture larger than the whole budget is not kept, and nothing else is thrown out for it.
  const size_t before = cache.Entries();
  cache.Store(Key("huge", 256), Picture(256));
  EXPECT_FALSE(cache.Lookup(Key("huge", 256), found));
  EXPECT_EQ(cache.Entries(), before);
}

TEST(PictureCache, ForgetsEveryEntryOfAFileWhateverItsCase) {
  PictureCache cache;
  const std::string file = "C:\\Data\\\xB1\x4A" "abc.BMP";  // a double-byte character whose trail byte is 'J'
  cache.Store(Key(file, 64, 1), Picture(64));
  cache.Store(Key(file, 32, 1), Picture(32));
  cache.Store(Key(file, 64, 2), nullptr);
  cache.Store(Key("other.bmp"), Picture(64));
  const PictureRef held = Picture(48);
  cache.Store(Key(file, 48), held);

  cache.ForgetFile("c:\\data\\\xB1\x6A" "abc.bmp");  // the trail byte is not a letter: another file
  EXPECT_EQ(cache.Entries(), 5u);
  cache.ForgetFile("c:\\data\\\xB1\x4A" "abc.bmp");
  EXPECT_EQ(cache.Entries(), 1u);
  PictureRef found;
  EXPECT_FALSE(cache.Lookup(Key(file, 64, 1), found));
  EXPECT_FALSE(cache.Lookup(Key(file, 64, 2), found));
  EXPECT_TRUE(cache.Lookup(Key("other.bmp"), found));
  EXPECT_EQ(cache.Bytes(), PictureCache::CostOf(Key("other.bmp"), found));
  EXPECT_EQ(held->size, 48) << "a picture still held outlives its entry";

  // Stored again after being forgotten, and forgotten again: the count per file stays true.
  cache.Store(Key(file), Picture(64));
  cache.ForgetFile(file);
  cache.ForgetFile("never.bmp");
  EXPECT_EQ(cache.Entries(), 1u);
}

}  // namespace
