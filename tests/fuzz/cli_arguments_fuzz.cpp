// The words lexaro-cli reads as offsets, numbers, books and dates: any bytes, the first choosing
// the reader. A word taken is what it says; a word refused is named in one line of well-formed
// UTF-8 without a control character, whatever bytes it held.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/cli_support.h"
#include "lectionary/church_calendar.h"
#include "text/scripture.h"
#include "text/utf8.h"

namespace {

bool oneLine(const std::string& message) {
    if (!lexaro::utf8::isValid(message) || !message.ends_with('\n')) return false;
    return std::none_of(message.begin(), message.end() - 1, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool digits(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    if (size < 1) return 0;
    const text::Scripture& bible = text::Scripture::bible();
    const std::string word(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::ostringstream err;
    bool taken = false;
    switch (data[0] % 4) {
        case 0:
            if (const auto offset = cli::parseOffset(word, bible.size(), err)) {
                if (!digits(word) || *offset < 0 || *offset >= bible.size()) std::abort();
                taken = true;
            }
            break;
        case 1:
            if (const auto number = cli::parseNumber(word, 1, 150, "slot", err)) {
                if (!digits(word) || *number < 1 || *number > 150) std::abort();
                taken = true;
            }
            break;
        case 2:
            if (const auto book = cli::parseBook(word, bible.books(), err)) {
                if (*book < 1 || *book > bible.books().count()) std::abort();
                taken = true;
            }
            break;
        default:
            if (const auto date = cli::parseDate(word, err)) {
                if (!date->ok() || !lectionary::withinReach(*date) || word.size() != 10) std::abort();
                taken = true;
            }
            break;
    }
    if (taken != err.str().empty()) std::abort();
    if (!taken && !oneLine(err.str())) std::abort();
    return 0;
}
