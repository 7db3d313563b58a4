// StrToInt on arbitrary text: it agrees with the reference on every number it
// accepts and refuses, with the one message, every text the reference refuses.

#include "Exception.h"
#include "FuzzCheck.h"
#include "IntConversion.h"
#include "Messages.h"
#include "ReferenceStrToInt.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ReferenceStrToInt(text);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected)
            FuzzFailure("accepted '" + text + "' as " + std::to_string(value));
        if (value != *expected)
            FuzzFailure("read '" + text + "' as " + std::to_string(value) + ", not " + std::to_string(*expected));
    } catch (const EConvertError& error) {
        if (expected)
            FuzzFailure("refused '" + text + "', which is " + std::to_string(*expected));
        // what() is a C string: a text holding a NUL byte is reported up to that byte.
        const std::string message = NotAnInteger(text);
        if (error.what() != message.substr(0, message.find('\0')))
            FuzzFailure("refused '" + text + "' saying: " + error.what());
    }
    return 0;
}
