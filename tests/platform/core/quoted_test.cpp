// Outside text in log lines and error messages can neither steer the
// terminal nor flood it.
#include "platform/core/quoted.h"

#include <gtest/gtest.h>

namespace {

TEST(Quoted, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"tap", "'tap'"},
        {"", "''"},
        {"line\nbreak\ttab\r", "'line\\nbreak\\ttab\\r'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {std::string("nul\0here", 8), "'nul\\x00here'"},
        {"it's a \\ path", "'it\\'s a \\\\ path'"},
        {"K\xc3\xa4mpfer \xe2\x9c\x8a", "'K\xc3\xa4mpfer \xe2\x9c\x8a'"},  // UTF-8 stays
        {"\xc2\x9b"
         "2J",
         "'\\xc2\\x9b2J'"},  // a C1 command
        {"\xff\xfe broken", "'\\xff\\xfe broken'"},
        {"\xe2\x9c", "'\\xe2\\x9c'"},           // cut short
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate
        {"\x7f", "'\\x7f'"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::quoted_text(c.text), c.expected) << c.expected;
}

TEST(Quoted, LongTextIsCutAndItsLengthSaid) {
    const std::string word(5'000'000, 'w');
    std::string q = engine::quoted_text(word);
    EXPECT_EQ(q, "'" + std::string(engine::kQuotedMaxBytes, 'w') + "'... (5000000 bytes)");
    EXPECT_EQ(engine::quoted_text("abcdef", 3), "'abc'... (6 bytes)");
}

}  // namespace
