/*
 * Runs the functions that read a number from an edit box or check one already held, compare it
 * with a bound and tell the user what is wrong. Each table case goes through run(), which fills
 * the box, calls the function chosen by Fn and hands back the target's value. On a failure the
 * tests expect one message, and after it the focus on the box with its whole text selected.
 * Messages go to a recorder, so no real dialog opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "interface/EditReaders.h"
#include "platform/NumberFormat.h"
#include "tests/support/Fakes.h"
#include "tests/support/QtApp.h"

namespace {

constexpr const char* kName = "minimum number of neighbours";

enum class Fn { ReadFloat, ReadInt, ReadLong, ReadUnsigned, CheckFloat, CheckInt, CheckUnsigned };

constexpr auto lessThan = ComparisonMode::lessThan;
constexpr auto higherThan = ComparisonMode::higherThan;
constexpr auto lessOrEqual = ComparisonMode::lessOrEqual;
constexpr auto higherOrEqual = ComparisonMode::higherOrEqual;
// Not one of the four comparisons. With such a mode the readers still parse the text but compare
// nothing, as the cases with 5 and -1 show too.
const auto noCheck = static_cast<ComparisonMode>(0);

class EditReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    edit = new QLineEdit(&window);
    other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    // A widget has the focus only in an active window, so without this the hasFocus checks would
    // fail.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // The focus starts elsewhere, so finding it on edit later proves that the function moved it.
    other->setFocus();
  }

  // Runs one function on the box's text; the target starts at `held` (for the unsigned ones as
  // a 32-bit pattern) and is given back as a double.
  bool run(Fn fn, const std::string& text, ComparisonMode mode, double bound, double held,
           double& after) {
    edit->setText(QString::fromLatin1(text.c_str()));
    float f = static_cast<float>(held);
    std::int32_t i = static_cast<std::int32_t>(held);
    // A negative double has no defined direct conversion to an unsigned type, so it goes through
    // 64 bits. All three targets are filled for every case, so the -10000 of a float case passes
    // here too and wraps to 4294957296.
    std::uint32_t u = static_cast<std::uint32_t>(static_cast<std::int64_t>(held));
    bool result = false;
    switch (fn) {
      case Fn::ReadFloat:
        result = readFloatEdit(&f, edit, mode, static_cast<float>(bound), kName);
        after = f;
        break;
      case Fn::CheckFloat:
        result = checkFloatEdit(&f, edit, mode, static_cast<float>(bound), kName);
        after = f;
        break;
      case Fn::ReadInt:
        result = readIntEdit(&i, edit, mode, static_cast<std::int32_t>(bound), kName);
        after = i;
        break;
      case Fn::ReadLong:
        result = readLongEdit(&i, edit, mode, static_cast<std::int32_t>(bound), kName);
        after = i;
        break;
      case Fn::CheckInt:
        result = checkIntEdit(&i, edit, mode, static_cast<std::int32_t>(bound), kName);
        after = i;
        break;
      case Fn::ReadUnsigned:
        result = readUnsignedEdit(&u, edit, mode, static_cast<std::int32_t>(bound), kName);
        after = u;
        break;
      case Fn::CheckUnsigned:
        result = checkUnsignedEdit(&u, edit, mode, static_cast<std::int32_t>(bound), kName);
        after = u;
        break;
    }
    return result;
  }

  std::string shown() const { return edit->text().toLatin1().toStdString(); }

  QApplication& application = testing_support::qtApplication();  // before any widget
  testing_support::RecordingMessageBox messages;
  QWidget window;
  QLineEdit* edit = nullptr;
  QLineEdit* other = nullptr;
};

// The target holds `held` before the call and must hold `after` once it returns.
struct Case {
  Fn fn;
  const char* text;
  ComparisonMode mode;
  double bound;
  bool passes;
  const char* message;  // empty when it passes
  const char* shownAfter;
  double held, after;
};

const std::string name = kName;

TEST_F(EditReadersTest, ReadsChecksAndTellsWhatIsWrong) {
  // Text that is no number leaves the target alone. A number that fails its comparison is stored
  // all the same by the signed and float readers (41 replaces 7), but not by the unsigned one (7
  // stays). Outer blanks are removed from the box even on a failure, except when it holds nothing
  // else. Unsigned values are read and compared as signed: "3000000000" is refused as too large,
  // and a held 3000000000 counts as -1294967296 and fails "higher than 0".
  const std::vector<Case> cases = {
      {Fn::ReadInt, " 12 ", higherThan, 0, true, "", "12", 7, 12},
      {Fn::ReadInt, "   ", higherThan, 0, false,
       "please enter a value for minimum number of "
       "neighbours",
       "   ", 7, 7},
      {Fn::ReadFloat, "", higherThan, 0, false,
       "please enter a value for minimum number of neighbours", "", 7, 7},
      {Fn::ReadInt, "4x", higherThan, 0, false, "4x is not an integer value!", "4x", 7, 7},
      {Fn::ReadInt, " 1.5", higherThan, 0, false, "1.5 is not an integer value!", "1.5", 7, 7},
      {Fn::ReadFloat, "abc ", higherThan, 0, false, "abc is not a floating point value!", "abc", 7,
       7},
      {Fn::ReadFloat, "1e39", higherThan, 0, false, "1e39 is not a floating point value!", "1e39",
       7, 7},
      {Fn::ReadUnsigned, "3000000000", noCheck, 0, false, "3000000000 is not an integer value!",
       "3000000000", 7, 7},
      {Fn::ReadInt, "41", lessThan, 41, false,
       "minimum number of neighbours should be less than 41", "41", 7, 41},
      {Fn::ReadLong, "41", lessThan, 41, false,
       "minimum number of neighbours should be less than 41", "41", 7, 41},
      {Fn::ReadUnsigned, "41", lessThan, 41, false,
       "minimum number of neighbours should be less than 41", "41", 7, 7},
      {Fn::ReadUnsigned, "-3", higherThan, 0, false,
       "minimum number of neighbours should be higher than 0", "-3", 7, 7},
      {Fn::ReadUnsigned, "-3", noCheck, 0, true, "", "-3", 7, 4294967293.0},
      {Fn::ReadUnsigned, "-3", static_cast<ComparisonMode>(5), 0, true, "", "-3", 7, 4294967293.0},
      {Fn::ReadUnsigned, "-3", static_cast<ComparisonMode>(-1), 0, true, "", "-3", 7, 4294967293.0},
      {Fn::ReadFloat, "-0.5", higherOrEqual, 0, false,
       "minimum number of neighbours should be higher than or equal to 0.00000", "-0.5", 7, -0.5},
      {Fn::ReadFloat, "2.25", lessOrEqual, 2.25, true, "", "2.25", 7, 2.25},
      {Fn::ReadInt, "-3", higherThan, -3, false,
       "minimum number of neighbours should be higher than -3", "-3", 7, -3},
      {Fn::ReadInt, "$1F", noCheck, 0, true, "", "$1F", 7, 31},
      // A value equal to its bound passes modes 3 and 4, fails 1 and 2.
      {Fn::ReadInt, "5", lessOrEqual, 5, true, "", "5", 7, 5},
      {Fn::ReadInt, "5", higherOrEqual, 5, true, "", "5", 7, 5},
      {Fn::ReadInt, "5", higherThan, 5, false,
       "minimum number of neighbours should be higher than 5", "5", 7, 5},
      {Fn::ReadInt, "5", lessOrEqual, 4, false,
       "minimum number of neighbours should be less than or equal to 4", "5", 7, 5},
      // The checkers look at the value held, never at the text.
      {Fn::CheckInt, "junk", lessThan, 41, true, "", "junk", 40, 40},
      {Fn::CheckInt, "junk", lessThan, 41, false,
       "minimum number of neighbours should be less than 41", "junk", 41, 41},
      {Fn::CheckUnsigned, " x ", higherThan, 0, false,
       "minimum number of neighbours should be higher than 0", " x ", 3000000000.0, 3000000000.0},
      {Fn::CheckUnsigned, "", higherThan, 0, true, "", "", 5, 5},
      {Fn::CheckFloat, "", lessThan, 5, false,
       "minimum number of neighbours should be less than 5.00000", "", 5, 5},
      {Fn::CheckFloat, "", higherThan, -9999.9, false,
       "minimum number of neighbours should be higher than -9999.90040", "", -10000, -10000},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.text) + " / " + test.message);
    messages.clear();
    // A failed case leaves the focus on edit, so it is moved away again before each call.
    other->setFocus();
    double after = 0;
    EXPECT_EQ(run(test.fn, test.text, test.mode, test.bound, test.held, after), test.passes);
    if (test.passes) {
      EXPECT_TRUE(messages.messages().empty());
      EXPECT_TRUE(other->hasFocus());
    } else {
      // Exactly one message: an unreadable text must not be followed by a complaint about the
      // bound.
      EXPECT_EQ(messages.messages(), std::vector<std::string>{test.message});
      EXPECT_TRUE(edit->hasFocus());
      EXPECT_EQ(edit->selectedText(), edit->text());
    }
    EXPECT_EQ(shown(), test.shownAfter);
    // Float targets went through single precision, so they are compared as floats. The integers
    // fit a double exactly.
    if (test.fn == Fn::ReadFloat || test.fn == Fn::CheckFloat)
      EXPECT_FLOAT_EQ(static_cast<float>(after), static_cast<float>(test.after));
    else
      EXPECT_EQ(after, test.after);
  }
}

TEST_F(EditReadersTest, MarksTheBoxOnlyOnceTheMessageIsClosed) {
  // Starts as true, so the test also fails if the callback never runs.
  bool selectedWhileShown = true;
  messages.whileShown([&] { selectedWhileShown = edit->hasSelectedText() || edit->hasFocus(); });
  double after = 0;
  EXPECT_FALSE(run(Fn::ReadInt, "4x", higherThan, 0, 0, after));
  EXPECT_FALSE(selectedWhileShown);
  EXPECT_TRUE(edit->hasFocus());
}

TEST_F(EditReadersTest, ACharacterBeyondIso8859StaysInTheBoxAsTyped) {
  std::int32_t value = 7;
  // The euro sign has no Latin-1 code, so the message shows "?" in its place. The box must keep
  // the real character and lose only the blanks, which is why the text is compared as a QString
  // and not through shown().
  edit->setText(QString::fromUtf8(" 4\u20ac "));
  EXPECT_FALSE(readIntEdit(&value, edit, higherThan, 0, kName));
  EXPECT_EQ(messages.messages(), std::vector<std::string>{"4? is not an integer value!"});
  EXPECT_EQ(edit->text(), QString::fromUtf8("4\u20ac"));
  EXPECT_EQ(value, 7);
}

TEST_F(EditReadersTest, FloatsUseTheRegionalSeparator) {
  // The separator is a setting outside the fixture and is put back at the end, or later tests
  // would read "1.5" as an error. It governs both the reading and the bound written in the
  // message.
  platform::setDecimalSeparator(',');
  double after = 0;
  EXPECT_TRUE(run(Fn::ReadFloat, "1,5", higherThan, 0, 0, after));
  EXPECT_EQ(after, 1.5);
  EXPECT_FALSE(run(Fn::ReadFloat, "1.5", higherThan, 0, 0, after));
  EXPECT_FALSE(run(Fn::ReadFloat, "-1", higherOrEqual, 0, 0, after));
  EXPECT_EQ(messages.messages().back(),
            "minimum number of neighbours should be higher than or equal to 0,00000");
  platform::setDecimalSeparator('.');
}

TEST(FloatBoundTextTest, RoundsToEightDigitsAndWritesFiveDecimals) {
  struct Case {
    float bound;
    const char* text;
  };
  // The bound is rounded twice, first to eight significant digits and then to five decimals. The
  // single nearest to -9999.9 is -9999.900390625, which becomes -9999.9004 and is written
  // -9999.90040. Eight digits before the point still fit the plain form, as with 12345678; from
  // 10^8 on the exponent form takes over.
  const std::vector<Case> cases = {
      {0.0f, "0.00000"},
      {5.0f, "5.00000"},
      {-10000.0f, "-10000.00000"},
      {-9999.9f, "-9999.90040"},
      {0.015625f, "0.01563"},  // an exact half goes away from zero
      {123456.789f,
       "123456.79"
       "000"},
      {12345678.0f, "12345678.00000"},
      {99999999.0f, "1.0000000E+0008"},  // the nearest single is 10^8: nine digits
      {0.000001f, "0.00000"},
      {1e9f, "1.0000000E+0009"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(floatBoundText(test.bound), test.text);
  }
}

}  // namespace
