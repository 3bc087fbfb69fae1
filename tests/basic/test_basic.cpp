// SPDX-License-Identifier: MIT
#include "basic/colour.h"
#include "basic/command_error.h"
#include "basic/conversions.h"
#include "basic/large_pages.h"
#include "basic/program_folder.h"
#include "basic/task.h"
#include "basic/time_of_day.h"
#include "platform/system_file_store.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>

// A conversion's outcome: the number, or the error it raised.
using Outcome = std::optional<double>;
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(ErrorKind)

namespace {

// The mapping of this process that holds an address: its name ("[heap]", a file, or none) and the
// kernel's flags ("hg": asked for large pages), from /proc/self/smaps.
struct Mapping {
    QByteArray name;
    QByteArrayList flags;
};
std::optional<Mapping> mappingOf(const void* address) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Each smaps header line reads "begin-end perms offset device inode [name]" in hex. For
    // example, "7f00-7f80 rw-p …" holds address 0x7f10 because 0x7f00 ≤ 0x7f10 < 0x7f80. Detail
    // lines such as "Size: 4 kB" have no dash in their first field, so they never count as
    // headers.
    const auto at = reinterpret_cast<quintptr>(address);
    // Holds the mapping found so far. It is only filled by a header whose range holds the address;
    // the VmFlags line in that mapping's detail block then fills in its flags.
    std::optional<Mapping> holding;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        const QByteArrayList range = fields.first().split('-');
        bool isBegin = false, isEnd = false;
        // Both ends must parse as hex before the line is taken as a header; otherwise it is a
        // detail line of the mapping above.
        const quintptr begin = range.size() == 2 ? range[0].toULongLong(&isBegin, 16) : 0;
        const quintptr end = range.size() == 2 ? range[1].toULongLong(&isEnd, 16) : 0;
        if (isBegin && isEnd) {
            // The next header closes the holding mapping's detail block, so its flags have been
            // read by now and the search can stop.
            if (holding)
                return holding;
            if (begin <= at && at < end)
                holding = Mapping{fields.size() > 5 ? fields[5] : QByteArray(), {}};
        } else if (holding && line.startsWith("VmFlags:")) {
            // Eight characters are dropped for "VmFlags:", leaving the two-letter flags.
            holding->flags = line.mid(8).simplified().split(' ');
        }
    }
    // Reached when the holding mapping is the file's last, or when no mapping holds the address
    // (nullopt).
    return holding;
}

// The existence of the transparent huge page setting in sysfs is taken as the system offering
// large pages at all; its value is not read.
bool systemHasLargePages() {
    return QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
}

// Keeps "unset" apart from "set but empty", so that setVariable can restore either state exactly.
std::optional<QByteArray> variable(const char* name) {
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

// A nullopt value removes the variable instead of setting it to an empty value.
void setVariable(const char* name, const std::optional<QByteArray>& value) {
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// Waits for the answer that arrives through answered, and keeps it.
Task<> awaitAnswer(std::function<void(int)>& answered, std::optional<int>& kept) {
    // Answer hands its continuation to the lambda, which parks it in answered. The coroutine stays
    // suspended until a caller invokes answered with the value that co_await yields.
    kept = co_await Answer<int>([&answered](auto then) { answered = std::move(then); });
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data fills the table of rows, and the
// slot of the same name without the suffix runs once per row.
class TestBasic : public QObject {
    Q_OBJECT

private slots:
    void toDoubleTable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("error"); // -1: none
        const int none = -1;
        const int mismatch = int(ErrorKind::TypeMismatch);
        QTest::newRow("plain") << "92" << 92.0 << none;
        QTest::newRow("blanks around") << " 80 " << 80.0 << none;
        QTest::newRow("tab around") << "\t7\t" << 7.0 << none;
        QTest::newRow("sign") << "-10" << -10.0 << none;
        QTest::newRow("plus") << "+3" << 3.0 << none;
        QTest::newRow("fraction") << "12.7" << 12.7 << none;
        QTest::newRow("leading point") << ".5" << 0.5 << none;
        QTest::newRow("trailing point") << "5." << 5.0 << none;
        QTest::newRow("exponent") << "1e3" << 1000.0 << none;
        QTest::newRow("empty") << "" << 0.0 << mismatch;
        QTest::newRow("blank only") << " " << 0.0 << mismatch;
        QTest::newRow("letters") << "abc" << 0.0 << mismatch;
        QTest::newRow("percent") << "92%" << 0.0 << mismatch;
        QTest::newRow("inner blank") << "8 0" << 0.0 << mismatch;
        QTest::newRow("inf") << "inf" << 0.0 << mismatch;
        QTest::newRow("nan") << "nan" << 0.0 << mismatch;
        QTest::newRow("hex") << "0x10" << 0.0 << mismatch;
        QTest::newRow("full-width digits") << "８０" << 80.0 << none;
        QTest::newRow("full-width sign and point") << "－１２．５" << -12.5 << none;
        QTest::newRow("full-width plus, mixed widths") << "＋1２" << 12.0 << none;
        QTest::newRow("ideographic spaces around") << "\u3000８\u3000" << 8.0 << none;
        QTest::newRow("no-break space around") << "\u00a07\u00a0" << 7.0 << none;
        QTest::newRow("ideographic space inside") << "8\u30000" << 0.0 << mismatch;
        QTest::newRow("full-width percent") << "９２％" << 0.0 << mismatch;
        QTest::newRow("full-width letter e") << "1ｅ3" << 0.0 << mismatch;
        QTest::newRow("line break") << "5\r\n" << 0.0 << mismatch;
        // 1e400 exceeds the largest double (about 1.8e308) and raises Overflow, whereas values too
        // small for a double quietly become zero in the rows that follow.
        QTest::newRow("beyond double") << "1e400" << 0.0 << int(ErrorKind::Overflow);
        QTest::newRow("below double") << "1e-400" << 0.0 << none;
        QTest::newRow("below double, negative") << "-1e-400" << 0.0 << none;
        // A point, 400 zeros and a 1 is 1e-401, below the smallest double, so it reads as 0
        // without error.
        QTest::newRow("400 zeros after the point")
            << QStringLiteral("0.%1").arg(QString(400, u'0')) + u'1' << 0.0 << none;
        // 5e-324 is the smallest subnormal double; it must come back as itself rather than be
        // flushed to zero.
        QTest::newRow("smallest double") << "5e-324" << 5e-324 << none;
    }
    // A row expecting success fails if a CommandError escapes, because its kind is then compared
    // with -1. A row expecting an error fails at the first QCOMPARE if no exception is thrown.
    void toDoubleTable() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QFETCH(int, error);
        try {
            const double value = toDouble(text);
            QCOMPARE(error, -1);
            QCOMPARE(value, expected);
        } catch (const CommandError& e) {
            QCOMPARE(int(e.kind()), error);
        }
    }

    // toInt16 rounds halves to even before the range check. So 12.5→12, 13.5→14 and -2.5→-2.
    // -32768.5 rounds to -32768 and fits, while 32767.5 rounds to 32768 and overflows.
    void toInt16Table_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("overflow");
        QTest::newRow("half down to even") << "12.5" << 12 << false;
        QTest::newRow("half up to even") << "13.5" << 14 << false;
        QTest::newRow("negative half") << "-2.5" << -2 << false;
        QTest::newRow("top") << "32767" << 32767 << false;
        QTest::newRow("bottom") << "-32768.5" << -32768 << false;
        QTest::newRow("rounds over the top") << "32767.5" << 0 << true;
        QTest::newRow("below bottom") << "-32769" << 0 << true;
        QTest::newRow("huge") << "1e300" << 0 << true;
        QTest::newRow("blanks") << " 80 " << 80 << false;
    }
    // Any thrown CommandError must be Overflow, and only in rows marked for it.
    void toInt16Table() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QFETCH(bool, overflow);
        try {
            QCOMPARE(int(toInt16(text)), expected);
            QVERIFY(!overflow);
        } catch (const CommandError& e) {
            QVERIFY(overflow);
            QCOMPARE(e.kind(), ErrorKind::Overflow);
        }
    }

    // The reading of a field's text: only the full-width forms of what numbers and times are made
    // of, and the two wide blanks, change.
    void numberReadings_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reading");
        QTest::newRow("digits and colon") << "１０：２５"
                                          << "10:25";
        QTest::newRow("sign and point") << "＋－．"
                                        << "+-.";
        // Each wide blank becomes one ASCII space, so two characters in give two spaces out.
        QTest::newRow("blanks") << "\u3000\u00a0"
                                << "  ";
        QTest::newRow("ASCII as it is") << "9:05 -1.5e3"
                                        << "9:05 -1.5e3";
        QTest::newRow("other full-width forms kept") << "％ｅ，／"
                                                     << "％ｅ，／";
        QTest::newRow("Chinese kept") << "九点"
                                      << "九点";
        QTest::newRow("empty") << ""
                               << "";
    }
    void numberReadings() {
        QFETCH(QString, typed);
        QFETCH(QString, reading);
        QCOMPARE(numberReading(typed), reading);
    }

    // roundDown is a floor: -0.5 goes down to -1, not toward zero to 0.
    void floorAndText() {
        QCOMPARE(roundDown(91.7), 91.0);
        QCOMPARE(roundDown(-0.5), -1.0);
        QCOMPARE(numberToText(90), QStringLiteral("90"));
        QCOMPARE(numberToText(-3), QStringLiteral("-3"));
        // Negative zero is written without its sign.
        QCOMPARE(numberToText(-0.0), QStringLiteral("0"));
        QCOMPARE(numberToText(123456789012345.0), QStringLiteral("123456789012345"));
        // Beyond fifteen digits the text must still read back as the same number.
        const double big = 1e20;
        QCOMPARE(toDouble(numberToText(big)), big);
    }

    // Minutes 0 to 9 get a leading zero and the hour never does; out-of-range minutes are written
    // as they are.
    void timesOfDay_data() {
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<QString>("text");
        QTest::newRow("five past nine") << 9.0 << 5.0 << "9:05";
        QTest::newRow("midnight") << 0.0 << 0.0 << "0:00";
        QTest::newRow("last minute") << 23.0 << 59.0 << "23:59";
        QTest::newRow("minute ten") << 15.0 << 10.0 << "15:10";
        QTest::newRow("minute nine") << 15.0 << 9.0 << "15:09";
        // A borrow's intermediate minute stays a readable negative number.
        QTest::newRow("negative minute") << 9.0 << -1.0 << "9:-1";
        // No carry: 61 minutes stays after the colon instead of becoming 9:01.
        QTest::newRow("minute beyond the hour") << 8.0 << 61.0 << "8:61";
    }
    void timesOfDay() {
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(QString, text);
        QCOMPARE(timeOfDayText(hour, minute), text);
    }

    // removeAll works in one left-to-right pass. In "响响铃铃" the middle pair is removed, and the
    // pair its removal brings together is left. splitAll keeps empty pieces at either end, and an
    // empty text gives one empty piece.
    void removeAndSplit() {
        QCOMPARE(removeAll(QStringLiteral("响铃响铃34秒响铃"), QStringLiteral("响铃")),
                 QStringLiteral("34秒"));
        QCOMPARE(removeAll(QStringLiteral("响响铃铃"), QStringLiteral("响铃")),
                 QStringLiteral("响铃"));
        QCOMPARE(removeAll(QStringLiteral("%5%0%"), QStringLiteral("%")), QStringLiteral("50"));
        QCOMPARE(splitAll(QStringLiteral("9:01:30"), QStringLiteral(":")),
                 QStringList({"9", "01", "30"}));
        QCOMPARE(splitAll(QStringLiteral(":5:"), QStringLiteral(":")), QStringList({"", "5", ""}));
        QCOMPARE(splitAll(QStringLiteral(""), QStringLiteral(":")), QStringList({""}));
        const QStringList parts{"15"};
        QCOMPARE(partAt(parts, 0), QStringLiteral("15"));
        try {
            // Index 1 is one past the only part, so partAt must throw SubscriptOutOfRange instead
            // of returning.
            partAt(parts, 1);
            QFAIL("no part 1");
        } catch (const CommandError& e) {
            QCOMPARE(e.kind(), ErrorKind::SubscriptOutOfRange);
        }
    }

    // What a script line or an argument may carry to a terminal: a title change, a cleared screen,
    // a line rewritten from its start, text reordered from right to left.
    void terminalEscapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Text3 = 139 1234 5678")
                               << "Text3 = 139 1234 5678";
        QTest::newRow("Chinese and a backslash")
            << QString::fromUtf16(u"通话记录1 \\n ←") << QString::fromUtf16(u"通话记录1 \\n ←");
        // ESC and BEL are spelled as \x1b and \x07 text, so a terminal prints them rather than
        // acting on them.
        QTest::newRow("title change") << QStringLiteral("\x1b]0;pwned\x07") << "\\x1b]0;pwned\\x07";
        QTest::newRow("cleared screen") << QStringLiteral("a\x1b[2Jb") << "a\\x1b[2Jb";
        // A line feed stays a real line break, while each carriage return, including one in CR LF,
        // is spelled as \x0d so it cannot return the cursor and overwrite the line.
        QTest::newRow("line breaks")
            << QStringLiteral("one\ntwo\r\nthree\r") << "one\ntwo\\x0d\nthree\\x0d";
        QTest::newRow("tab, NUL, unit separator")
            << QString::fromUtf16(u"\t\0\x1f", 3) << "\\x09\\x00\\x1f";
        QTest::newRow("DEL") << QStringLiteral("a\x7f") << "a\\x7f";
        // The C1 range U+0080–U+009F is spelled out like the C0 controls; U+009B alone can start a
        // terminal control sequence.
        QTest::newRow("C1 controls")
            << QString::fromUtf16(u"\u0080\u009b2J\u009f") << "\\x80\\x9b2J\\x9f";
        // U+00A0 is the first code point after the C1 range and passes through, as do later Latin
        // letters.
        QTest::newRow("first printable beyond C1")
            << QString::fromUtf16(u"\u00a0\u00e9") << QString::fromUtf16(u"\u00a0\u00e9");
        QTest::newRow("bidirectional override")
            << QString::fromUtf16(u"abc\u202etxt.exe") << "abc\\u202etxt.exe";
        QTest::newRow("embeddings, overrides, isolates")
            << QString::fromUtf16(u"\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069")
            << "\\u202a\\u202b\\u202c\\u202d\\u2066\\u2067\\u2068\\u2069";
        // Left-to-right and right-to-left marks, the paragraph separator and U+2070 stay, which
        // fixes the spelled-out set to exactly the eight characters in the row above.
        QTest::newRow("marks stay") << QString::fromUtf16(u"\u200e\u200f\u2029\u2070")
                                    << QString::fromUtf16(u"\u200e\u200f\u2029\u2070");
        // A surrogate pair must pass as a whole and never be split into two escaped halves.
        QTest::newRow("beyond the basic plane")
            << QString::fromUtf16(u"📞") << QString::fromUtf16(u"📞");
        QTest::newRow("empty") << QString() << "";
    }

    void terminalEscapes() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(escapedForTerminal(text), shown);
    }

    // What a window shows of a text: every line break a line of its own, controls and reordering
    // marks spelled out, markup left as it is (it is shown as plain text).
    void windowEscapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // CR LF, a lone CR, vertical tab, form feed, NEL, line separator and paragraph separator
        // each become one \n; CR LF counts as one break, not two.
        QTest::newRow("line breaks")
            << QString::fromUtf16(u"a\r\nb\rc\vd\fe\u0085f\u2028g\u2029h\ni")
            << "a\nb\nc\nd\ne\nf\ng\nh\ni";
        QTest::newRow("CR LF at the end") << "a\r\n"
                                          << "a\n";
        QTest::newRow("bidirectional override")
            << QString::fromUtf16(u"\u202egpj.exe") << "\\u202egpj.exe";
        QTest::newRow("escape and tab") << "a\x1b[2Jb\tc"
                                        << "a\\x1b[2Jb\\x09c";
        // Character references are not decoded, so the window sees the same characters that were
        // given.
        QTest::newRow("markup stays") << "<img src=\"&#47;dev&#47;zero\">"
                                      << "<img src=\"&#47;dev&#47;zero\">";
        QTest::newRow("empty") << QString() << "";
    }

    void windowEscapes() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(escapedForWindow(text), shown);
    }

    // colourRule clamps each channel to 0–255 and packs red in the low byte, green next and blue
    // above. For example, (225, 218, 236) gives 0x00ECDAE1, and (300, 0, 0) clamps red to 255,
    // giving 0xFF.
    void colours() {
        QCOMPARE(colourRule(225, 218, 236), PackedColour(0x00ECDAE1));
        QCOMPARE(colourRule(300, 0, 0), PackedColour(0x000000FF));
        // -5 clamps to 0 and 256 to 255, so only green is set: 0x0000FF00.
        QCOMPARE(colourRule(-5, 256, 0), PackedColour(0x0000FF00));
        QCOMPARE(toQColor(0x00ECDAE1), QColor(225, 218, 236));
        QCOMPARE(toQColor(ButtonTextColour), QColor(Qt::black));
        QCOMPARE(toQColor(ButtonFaceColour), QColor(240, 240, 240));
    }

    // The message is the error's text, a line break, then the quoted field label followed by the
    // hint and a full stop.
    void errorMessagesNameTheField() {
        const CommandError e = CommandError(ErrorKind::TypeMismatch)
                                   .blame("Text8", QStringLiteral("通话记录1的通话时长（秒）"),
                                          QStringLiteral("应填写秒数（例如 11）"));
        // The user reads the field's label, never the name scripts use, and what to type.
        QCOMPARE(e.message(),
                 QStringLiteral("类型不匹配\n“通话记录1的通话时长（秒）”应填写秒数（例如 11）。"));
        // A field that takes any text is only named.
        QCOMPARE(CommandError(ErrorKind::Overflow, "Text3", QStringLiteral("手机号码")).message(),
                 QStringLiteral("溢出\n请检查“手机号码”中填写的内容。"));
        // With no field, the message is the error text alone and has no second line.
        QCOMPARE(CommandError(ErrorKind::Overflow).message(), QStringLiteral("溢出"));
        // A field already named is kept when an outer step blames another.
        QCOMPARE(e.blame("Text7", QStringLiteral("通话时长（分）")).field(),
                 QStringLiteral("Text8"));
        QCOMPARE(errorText(ErrorKind::Overflow), QStringLiteral("溢出"));
        QCOMPARE(errorText(ErrorKind::SubscriptOutOfRange), QStringLiteral("下标越界"));
    }

    // The program's folder from the program file's path as the system gives it: a name that is
    // not UTF-8 is told apart, so that the export never writes into a folder of another name.
    // Typing made again on a text that changed meanwhile keeps both changes where it can.
    void editsMadeAgain_data() {
        // Rows pin rebasedEdit: the change from before to after is found by the text it kept at
        // the front and back, and replayed on now. For example, "92%"→"92%x" appended x, so "89%"
        // becomes "89%x".
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text unchanged") << "92%"
                                        << "50%"
                                        << "92%"
                                        << "50%";
        QTest::newRow("appended") << "92%"
                                  << "92%x"
                                  << "89%"
                                  << "89%x";
        // The change here is "1" put at the start, with the whole old text kept behind it; on
        // "10:05" that gives "110:05".
        QTest::newRow("put in front") << "9:41"
                                      << "19:41"
                                      << "10:05"
                                      << "110:05";
        // X went after the kept front "ab", so it lands after "ab" in "abcdef" as well.
        QTest::newRow("in the middle") << "abcd"
                                       << "abXcd"
                                       << "abcdef"
                                       << "abXcdef";
        QTest::newRow("all replaced") << "92%"
                                      << "5"
                                      << "89%"
                                      << "5";
        QTest::newRow("deleted at the end") << "92%"
                                            << "92"
                                            << "89%"
                                            << "89";
        // The appended d is replayed even though everything it was appended to is gone.
        QTest::newRow("emptied meanwhile") << "abc"
                                           << "abcd"
                                           << ""
                                           << "d";
        // Growing "aa" to "aaa" is read as one a appended at the end, so "b" becomes "ba".
        QTest::newRow("repeated letters") << "aa"
                                          << "aaa"
                                          << "b"
                                          << "ba";
        // The emoji is two UTF-16 units; the row checks that the appended pair arrives whole.
        QTest::newRow("surrogate pair appended")
            << "x" << QStringLiteral("x\U0001F600") << "y" << QStringLiteral("y\U0001F600");
    }
    void editsMadeAgain() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, now);
        // QTEST fetches the "expected" column itself and compares the result with it.
        QTEST(rebasedEdit(before, after, now), "expected");
    }

    // The folder is the path before the last slash, with "/" for a program at the root. A relative
    // or empty path gives no folder. Bytes that are not valid UTF-8 each become U+FFFD and clear
    // decodable.
    void programFolders_data() {
        QTest::addColumn<QByteArray>("executable");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("decodable");
        QTest::newRow("plain") << QByteArray("/opt/vokarelo/vokarelo") << "/opt/vokarelo" << true;
        QTest::newRow("at the root") << QByteArray("/vokarelo") << "/" << true;
        QTest::newRow("Chinese and blanks")
            << QByteArray("/home/李 雷/工具/vokarelo") << "/home/李 雷/工具" << true;
        // A real U+FFFD, validly encoded in three bytes, decodes to the same text as the broken
        // rows below, but stays decodable. The flag, not the text, tells them apart.
        QTest::newRow("literal replacement character")
            << QByteArray("/tmp/a\xef\xbf\xbd/vokarelo") << "/tmp/a\ufffd" << true;
        QTest::newRow("Latin-1 byte")
            << QByteArray("/tmp/caf\xe9/vokarelo") << "/tmp/caf\ufffd" << false;
        QTest::newRow("0xff") << QByteArray("/tmp/a\xff/vokarelo") << "/tmp/a\ufffd" << false;
        // Two lead bytes of a cut-off three-byte sequence each give one U+FFFD.
        QTest::newRow("cut-off sequence")
            << QByteArray("/tmp/a\xe4\xb8/vokarelo") << "/tmp/a\ufffd\ufffd" << false;
        // The overlong two-byte form of "/" is rejected byte by byte, so it cannot become a path
        // separator.
        QTest::newRow("overlong slash")
            << QByteArray("/tmp/a\xc0\xaf/vokarelo") << "/tmp/a\ufffd\ufffd" << false;
        QTest::newRow("relative") << QByteArray("bin/vokarelo") << "" << true;
        QTest::newRow("no path") << QByteArray() << "" << true;
    }
    void programFolders() {
        QFETCH(QByteArray, executable);
        QFETCH(QString, folder);
        QFETCH(bool, decodable);
        const ProgramFolder found = programFolderOf(executable);
        QCOMPARE(found.path, folder);
        QCOMPARE(found.decodable, decodable);
    }

    // The export's pictures folder only ever lies inside the user's own home folder; "@" stands
    // for a temporary folder holding home/ (there) and no missing/.
    void picturesFolderRule_data() {
        // Rows pin picturesFolderInHome. The pictures path must be absolute and lie at or under an
        // absolute home that exists and is not the root; otherwise the result is empty.
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("used"); // empty: no pictures folder
        QTest::newRow("inside") << "@/home/Pictures"
                                << "@/home"
                                << "@/home/Pictures";
        // A trailing slash on the home still matches, and the pictures folder itself does not need
        // to exist yet.
        QTest::newRow("deeper, not there yet") << "@/home/a/b"
                                               << "@/home/"
                                               << "@/home/a/b";
        QTest::newRow("the home itself") << "@/home"
                                         << "@/home"
                                         << "@/home";
        QTest::newRow("outside") << "@/elsewhere"
                                 << "@/home"
                                 << "";
        // ".." is resolved before the containment check, so this path ends outside the home.
        QTest::newRow("out through ..") << "@/home/../elsewhere"
                                        << "@/home"
                                        << "";
        // Containment is by whole path components: "home2" shares the text "home" but is not
        // inside it.
        QTest::newRow("a longer name") << "@/home2/Pictures"
                                       << "@/home"
                                       << "";
        QTest::newRow("relative") << "pics"
                                  << "@/home"
                                  << "";
        QTest::newRow("empty") << ""
                               << "@/home"
                               << "";
        QTest::newRow("no HOME") << "/Pictures"
                                 << ""
                                 << "";
        QTest::newRow("HOME the root") << "/Pictures"
                                       << "/"
                                       << "";
        QTest::newRow("HOME relative") << "home/Pictures"
                                       << "home"
                                       << "";
        // The temporary root never holds missing/, so this home does not exist.
        QTest::newRow("HOME not there") << "@/missing/Pictures"
                                        << "@/missing"
                                        << "";
    }
    void picturesFolderRule() {
        QFETCH(QString, pictures);
        QFETCH(QString, home);
        QFETCH(QString, used);
        // The folder and its home/ are removed when root goes out of scope at the end of each row.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("home")));
        // Every "@" becomes the temporary root's path, so rows can be written without knowing it;
        // an empty expected result stays empty.
        const auto at = [&root](QString path) { return path.replace(u'@', root.path()); };
        QCOMPARE(picturesFolderInHome(at(pictures), at(home)), at(used));
    }

    // The same rule on the folder Qt reads from the desktop's user folders, in the environment an
    // odd session gives the program.
    void picturesFolderFromEnvironment_data() {
        QTest::addColumn<bool>("homeSet");
        QTest::addColumn<QByteArray>("userFolders"); // the line in user-dirs.dirs; empty: none
        QTest::addColumn<QString>("used");           // relative to the home folder; "-": none
        // An empty row writes only a blank line, so Qt falls back to Pictures under the home.
        QTest::newRow("default") << true << QByteArray() << "Pictures";
        QTest::newRow("set by the desktop")
            << true << QByteArray("XDG_PICTURES_DIR=\"$HOME/Bilder\"") << "Bilder";
        QTest::newRow("relative") << true << QByteArray("XDG_PICTURES_DIR=\"pics\"") << "-";
        QTest::newRow("empty") << true << QByteArray("XDG_PICTURES_DIR=\"\"") << "-";
        QTest::newRow("outside the home")
            << true << QByteArray("XDG_PICTURES_DIR=\"/srv/pictures\"") << "-";
        QTest::newRow("no HOME") << false << QByteArray() << "-";
    }
    void picturesFolderFromEnvironment() {
        QFETCH(bool, homeSet);
        QFETCH(QByteArray, userFolders);
        QFETCH(QString, used);
        QTemporaryDir home;
        QTemporaryDir config;
        QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The newline ends the setting's line in user-dirs.dirs; the empty row writes just the
        // newline.
        dirs.write(userFolders + '\n');
        dirs.close();
        // Both variables are restored before any check, because a failing QCOMPARE returns from
        // the slot and would leave later tests in this environment.
        const std::optional<QByteArray> savedHome = variable("HOME");
        const std::optional<QByteArray> savedConfig = variable("XDG_CONFIG_HOME");
        // For the "no HOME" row the variable is removed, not set to empty.
        setVariable("HOME", homeSet ? std::optional(QFile::encodeName(home.path())) : std::nullopt);
        setVariable("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString found = userPicturesFolder();
        setVariable("HOME", savedHome);
        setVariable("XDG_CONFIG_HOME", savedConfig);
        QCOMPARE(found, used == u"-" ? QString() : home.filePath(used));
    }

    // An answer reaches the task waiting for it once; after the task has gone (its window closed
    // while a pause or a box was open) it goes nowhere.
    void answersReachOnlyTheirTask() {
        std::function<void(int)> answered;
        std::optional<int> kept;
        // The task runs up to its co_await and then waits; answered now holds its continuation.
        Task<> waiting = awaitAnswer(answered, kept);
        QVERIFY(!waiting.ended());
        answered(1);
        // The second answer arrives after the task has ended and must not overwrite the first.
        answered(2);
        QVERIFY(waiting.ended());
        QCOMPARE(kept, std::optional(1));

        kept.reset();
        // The task is held in an optional so it can be destroyed while it is still waiting, before
        // any answer.
        std::optional<Task<>> gone(awaitAnswer(answered, kept));
        gone.reset();
        // The continuation outlives its task; calling it now must leave kept empty.
        answered(3);
        QCOMPARE(kept, std::nullopt);
    }

    // Rows compare imageInLargePages against an ordinary QImage of the same size and format.
    void imagesInLargePages_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<bool>("ownMemory"); // large enough to be worth large pages
        QTest::newRow("the phone screen") << QSize(524, 854) << QImage::Format_RGB32 << true;
        QTest::newRow("at 3x") << QSize(1572, 2562) << QImage::Format_RGB32 << true;
        // 1001 pixels of 3 bytes make 3003 bytes, which QImage pads to a 4-byte-aligned 3004 per
        // line. The bytesPerLine check requires the same padding.
        QTest::newRow("odd width, 3 bytes a pixel")
            << QSize(1001, 1600) << QImage::Format_RGB888 << true;
        QTest::newRow("an icon") << QSize(40, 40) << QImage::Format_RGB32 << false;
        // 1024 × 600 pixels of 4 bytes make 2,457,600 bytes, which the row expects to stay in
        // ordinary memory.
        QTest::newRow("a little over a large page")
            << QSize(1024, 600) << QImage::Format_RGB32 << false;
        // A zero width gives an empty image; only its size, format and line length are compared
        // before the early return.
        QTest::newRow("empty") << QSize(0, 854) << QImage::Format_RGB32 << false;
    }
    // An image in large pages is a Qt image in all but its memory: the same lines, painted alike,
    // shared by its copies until one is written, and its memory returned with the last of them.
    void imagesInLargePages() {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        QFETCH(bool, ownMemory);
        // The ordinary image's pixels are never set here, but paint fills the whole image white
        // first, so both images are compared in a known state.
        const QImage ordinary(size, format);
        QImage image = imageInLargePages(size, format);
        QCOMPARE(image.size(), ordinary.size());
        QCOMPARE(image.format(), ordinary.format());
        QCOMPARE(image.bytesPerLine(), ordinary.bytesPerLine());
        if (size.isEmpty())
            return;
        const auto paint = [](QImage& target) {
            target.fill(Qt::white);
            QPainter painter(&target);
            painter.fillRect(QRect(3, 5, target.width() - 7, target.height() / 2), Qt::darkCyan);
            painter.drawLine(0, target.height() - 1, target.width() - 1, 0);
        };
        // expected shares ordinary's data until paint writes to it, leaving ordinary untouched.
        QImage expected = ordinary;
        paint(expected);
        paint(image);
        QCOMPARE(image, expected);

        // The copy must share the same pixel memory until it is written, like any QImage copy.
        const void* pixels = image.constBits();
        QImage copy = image;
        QCOMPARE(copy.constBits(), pixels);
        // Writing one pixel detaches the copy onto new memory; the original and its content stay
        // as they were.
        copy.setPixel(0, 0, 0);
        QVERIFY(copy.constBits() != pixels);
        QCOMPARE(image, expected);
        // The pixels must lie in some mapping of this process.
        const std::optional<Mapping> mapping = mappingOf(pixels);
        QVERIFY(mapping);
        // Asked for where the system has them at all.
        QCOMPARE(mapping->flags.contains("hg"), ownMemory && systemHasLargePages());
        // Dropping the last reference must return an image's own memory, so its address no longer
        // falls in any mapping.
        image = QImage();
        if (ownMemory)
            QVERIFY(!mappingOf(pixels));
    }

    // Once the heap is taken in large pages, a block of megabytes comes from the heap, from memory
    // asked for as large pages, where the program would otherwise map it apart in small pages.
    void heapInLargePages() {
        // Wraps malloc in a unique_ptr that frees the block at the end of the slot.
        const auto allocated = [](std::size_t size) {
            return std::unique_ptr<char, decltype(&std::free)>(
                static_cast<char*>(std::malloc(size)), &std::free);
        };
        // A 64-byte block from the C library's malloc comes from the [heap] mapping. Anything else
        // means another allocator stands in, and the checks below would not apply.
        const auto small = allocated(64);
        const std::optional<Mapping> smallMapping = mappingOf(small.get());
        if (!smallMapping || smallMapping->name != "[heap]")
            QSKIP("the allocator is not the C library's (a sanitizer's or a debugger's)");
        takeHeapInLargePages();
        // 3 << 20 is 3,145,728 bytes, three megabytes.
        constexpr std::size_t size = 3 << 20;
        const auto block = allocated(size);
        QVERIFY(block);
        // The block's last byte is looked up, so the check covers the far end of the block, not
        // only its start.
        const std::optional<Mapping> mapping = mappingOf(block.get() + size - 1);
        QVERIFY(mapping);
        QCOMPARE(mapping->name, QByteArray("[heap]"));
        QCOMPARE(mapping->flags.contains("hg"), systemHasLargePages());
    }
};

// Creates a QCoreApplication and runs the slots above in declaration order.
QTEST_GUILESS_MAIN(TestBasic)
#include "test_basic.moc"
