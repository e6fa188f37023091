/*
 * Tests units from gigabytes down; exactly 1024 bytes is not above 1 KB and reads "1024Byte".
 */
#include "foundation/assets/ByteSize.h"

#include "platform/text/CompositeFormat.h"

namespace nk {

std::string ByteSize::SizeString() const {
  if (GBd() > 1) return FormatComposite("{0:F1}", GBd()) + " GB";
  if (MBd() > 1) return FormatComposite("{0:F1}", MBd()) + " MB";
  if (KBd() > 1) return FormatComposite("{0:F1}", KBd()) + " KB";
  return std::to_string(Byte) + "Byte";
}

}  // namespace nk
