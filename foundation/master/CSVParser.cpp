/*
 * Searches for the byte that ends a run of cell text, and offers the parsing form that keeps every
 * record. FindSpecial takes sixteen bytes at a time with SSE2 and otherwise goes byte by byte
 * through a table. Both Parse overloads collect what ForEachRecord delivers.
 */
#include "foundation/master/CSVParser.h"

#include <bit>

namespace nk {

namespace csv_detail {

namespace {

constexpr std::array<bool, 256> SpecialTable(bool quoted) {
  std::array<bool, 256> t{};
  t[static_cast<unsigned char>('"')] = true;
  t[static_cast<unsigned char>('\r')] = true;
  t[static_cast<unsigned char>('\n')] = true;
  // Inside quotes a comma is content, so only the plain table stops at it.
  if (!quoted) t[static_cast<unsigned char>(',')] = true;
  return t;
}
constexpr auto kPlainSpecial = SpecialTable(false);
constexpr auto kQuotedSpecial = SpecialTable(true);

}  // namespace

std::size_t FindSpecial(std::string_view data, std::size_t from, bool quoted) {
  const std::size_t size = data.size();
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  // For quoted text the comma's slot repeats the quote, so the same four comparisons serve both
  // modes.
  const __m128i comma = _mm_set1_epi8(quoted ? '"' : ',');
  for (; from + 16 <= size; from += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data.data() + from));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, comma)),
                                      _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    // Bit i stands for byte i of the block, so the lowest set bit is the first hit: a mask of
    // binary 1000 gives from + 3.
    if (mask != 0) return from + static_cast<std::size_t>(std::countr_zero(mask));
  }
#endif
  const auto& special = quoted ? kQuotedSpecial : kPlainSpecial;
  while (from < size && !special[static_cast<unsigned char>(data[from])]) ++from;
  return from;
}

}  // namespace csv_detail

std::vector<CSVParser::Record> CSVParser::Parse(std::string_view data, std::vector<int>& recordLines) {
  std::vector<Record> records;
  recordLines.clear();
  ForEachRecord(data, [&](Cells cells, int line) {
    // The cells are valid only during this call, so they are copied into strings.
    records.emplace_back(cells.begin(), cells.end());
    recordLines.push_back(line);
  });
  return records;
}

std::vector<CSVParser::Record> CSVParser::Parse(std::string_view data) {
  std::vector<int> lines;
  return Parse(data, lines);
}

}  // namespace nk
