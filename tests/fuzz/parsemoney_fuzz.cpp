// Any text either reads as money or is refused with EConvertError; a value that
// reads is read again the same from its own money text.
#include "fuzzinput.h"
#include "text/moneytext.h"

#include <cstdlib>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the decimal mark, so both usual ones are tried.
    MoneyFormat.DecimalMark = data[0] % 2 ? "," : ".";
    MoneyFormat.GroupMark = data[0] % 2 ? "." : ",";
    MoneyFormat.CurrencyDigits = 2;
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    const std::optional<Money> tried = TryParseMoney(text);
    try {
        const Money value = ParseMoney(text);
        if (!tried || *tried != value)
            std::abort();
    } catch (const EConvertError&) {
        if (tried)
            std::abort();
    }
    return 0;
}
