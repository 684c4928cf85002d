// src/icons/item_picture_win.h
// Makes the picture of a cache file as the launcher paints it, the same picture the GDI+ path
// (LoadItemPicture) makes: GDI+'s size x size thumbnail of the image over transparent black,
// with black and 1, 1, 1 turned white. The program's BMP files and one-image icons are decoded
// by its own reader (icons/cache_image.h) and only scaled by GDI+, and so are PNG files
// (icons/png_image.h); PNG data inside icons and the rarer variants are decoded by GDI+ from the
// bytes already read. GDI+ must have been started.
#pragma once
#include <string>
#include <string_view>

#include "icons/picture_cache.h"

// Who decodes PNG files: the program's own reader, or GDI+ as before it (the benchmarks measure
// one against the other). The program's own reader unless set.
enum class PngDecoder { kOwnReader, kGdiplus };
void SetPngDecoder(PngDecoder decoder);

// Null when the bytes give no image, or size is below 1.
PictureRef BuildItemPicture(std::string_view fileBytes, int size);

// The same for a cache file: null when it is missing, larger than cache_image::kMaxFileBytes
// (not read at all) or no image.
PictureRef BuildItemPictureFromFile(const std::string& file, int size);
