// libFuzzer target of the save files' object-stream reader. Every input must either read or
// fail with FormatError (no crash, leak, undefined behaviour or other exception), and what
// reads must write back to a stream that reads again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nk::nrbf::ObjectPtr root;
  try {
    root = nk::nrbf::ReadStream(std::span(data, size));
  } catch (const nk::nrbf::FormatError&) {
    return 0;
  }
  const std::vector<std::uint8_t> written = nk::nrbf::WriteStream(*root);
  const nk::nrbf::ObjectPtr again = nk::nrbf::ReadStream(written);
  if (nk::nrbf::WriteStream(*again) != written) std::abort();
  return 0;
}
