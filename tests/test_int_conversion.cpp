/*
 * Holds the text-to-integer rules in one table, run through both StrToInt and ReferenceStrToInt,
 * and checks IntToStr on a few values. A refusal shows differently in the two readers: the
 * reference returns an empty optional, while StrToInt throws an EConvertError whose message must
 * equal NotAnInteger of the same text.
 */
#include "Exception.h"
#include "IntConversion.h"
#include "Messages.h"
#include "ReferenceStrToInt.h"

#include <gtest/gtest.h>

#include <optional>

TEST(StrToInt, ReadsWhatItAcceptsAndRefusesTheRest)
{
    // Decimal text is held to the signed 32-bit range, but hex is read as a 32-bit pattern:
    // $80000000 gives INT32_MIN and $FFFFFFFF gives -1, while $100000000 needs a 33rd bit and is
    // refused.
    const struct {
        const char* text;
        std::optional<std::int32_t> value;  // none: refused
    } cases[] = {
        {"0", 0},
        {"16", 16},
        {"007", 7},
        {"   42", 42},
        {"42 ", std::nullopt},
        {" 42 ", std::nullopt},
        {"+5", 5},
        {"-5", -5},
        {"  -0", 0},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$1F", 31},
        {"$1f", 31},
        {"x1F", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1F", 31},
        {"  $10", 16},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"$00000000FF", 255},
        {"-$1F", std::nullopt},
        {"+$1F", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$1G", std::nullopt},
        {"1F", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"\t7", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (const auto& c : cases) {
        // The reference the fuzzer and the game model judge by reads the table alike.
        EXPECT_EQ(ReferenceStrToInt(c.text), c.value) << "reference, '" << c.text << "'";
        // Tests presence, not the number, so the accepted 0 of "0" takes this branch too.
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value) << "'" << c.text << "'";
            continue;
        }
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "accepted '" << c.text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), NotAnInteger(c.text));
        }
    }
}

TEST(IntToStr, WritesPlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(31), "31");
    EXPECT_EQ(IntToStr(-1), "-1");
    // Ten times the 32-bit limits, so the argument has to be wider than 32 bits.
    EXPECT_EQ(IntToStr(21474836470), "21474836470");
    EXPECT_EQ(IntToStr(-21474836480), "-21474836480");
}
