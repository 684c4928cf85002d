/*
 * Cuts a text for a fixed tray field: it stops at the first zero byte, keeps whole GBK characters
 * and leaves one byte for the terminator.
 */
#include "desktop/tray_fields.h"

namespace tray {

GbkText FitToField(std::string_view text, size_t fieldBytes) {
  // A zero-byte field gives empty text, which also keeps fieldBytes - 1 from wrapping around.
  if (fieldBytes == 0) return {};
  text = text.substr(0, text.find('\0'));
  std::string_view fitted = gbk::LeftWhole(text, fieldBytes - 1);
  const size_t last = fitted.empty() ? 0 : fitted.size() - 1;
  if (!fitted.empty() && gbk::IsLeadByte(static_cast<unsigned char>(fitted[last])) &&
      gbk::IsCharBoundary(fitted, last))
    fitted.remove_suffix(1);
  return GbkText(fitted);
}

}  // namespace tray
