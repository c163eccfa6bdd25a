/*
 * Sends Lua values through C++ functions that mostly return their argument unchanged, and compares
 * a short description of what comes back, so each case covers the conversion in both directions.
 * Two tests are tables of expressions run through the fixture's Run, one for plain values and
 * containers and one for vector and colour types. The last test works from the C++ side, reading,
 * listing and writing the fields of a script table through its handle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Vector.h"
#include "platform/script/ScriptState.h"

namespace Vantor::platform {
namespace {

enum class ProbeKind : int32_t { None = 0, Small = 1, Large = 2 };
// Has no members: it only gives the static functions a table to live in.
struct Probe {};

// Each function hands back what it was given, so a script shows what the conversion made of its argument.
void BindProbe(ScriptRegistry& registry) {
  // The parameter type of each lambda selects the conversion under test, so changing a signature
  // changes what its cases check.
  registry.Class<Probe>("Probe")
      .Static("Int", [](int32_t v) { return v; })
      .Static("Long", [](int64_t v) { return v; })
      .Static("Unsigned", [](uint32_t v) { return v; })
      .Static("Float", [](float v) { return v; })
      .Static("Double", [](double v) { return v; })
      .Static("Bool", [](bool v) { return v; })
      .Static("Text", [](std::string v) { return v; })
      .Static("Kind", [](ProbeKind v) { return v; })
      .Static("Vec", [](Vector3 v) { return v; })
      .Static("Maybe", [](std::optional<int32_t> v) { return v; })
      .Static("Sum",
              [](const std::vector<int32_t>& v) {
                // Wider than the elements, so adding several large int32_t values does not
                // overflow.
                int64_t sum = 0;
                for (int32_t x : v) sum += x;
                return sum;
              })
      .Static("Range", [](int32_t n) {
        // Range(3) gives "a", "b", "c"; zero or a negative n gives an empty list. The script
        // receives a real table, which table.concat accepts.
        std::vector<std::string> out;
        for (int32_t i = 0; i < n; ++i) out.push_back(std::string(1, static_cast<char>('a' + i)));
        return out;
      });
}

class ScriptConversionTest : public ::testing::Test {
 protected:
  ScriptConversionTest() {
    BindProbe(registry_);
    state_ = std::make_unique<ScriptState>(ScriptStateDef{&registry_, nullptr});
    // Defined as a global because each later DoString is a chunk of its own and could not see a
    // local. math.type tells integer from float but gives nil for anything that is not a number,
    // and then type(v) is used: 3 becomes "integer 3", 3.0 "float 3.0", true "boolean true".
    state_->DoString("function describe(v) return (math.type(v) or type(v)) .. ' ' .. tostring(v) end", "describe");
  }

  /// What the script sees of `expression` once converted (or the error text of a refused one).
  std::string Run(const std::string& expression) {
    // The text is placed inside a call, so it has to be an expression; statements must be wrapped
    // in a function that is called on the spot.
    auto result = state_->DoString("return describe(" + expression + ")", "case");
    // The prefix keeps a refused conversion apart from a string result, so one expected text can
    // stand for either outcome.
    if (!result) return "error: " + result.error;
    return result.value.at(0).To<std::string>().value_or("?");
  }

  LogCapture log_;
  ScriptRegistry registry_;
  std::unique_ptr<ScriptState> state_;
};

// Numbers are checked against the range of the target type: 2147483648 is one more than an int32_t
// holds, and 0/0 is not a number, so both are out of range. A fraction is no error for an integer
// and is dropped. 2^53 is a float in Lua, yet arrives as an integer because the int64_t result is
// pushed as one.
TEST_F(ScriptConversionTest, ArgumentsAndResultsConvertAsTheTableSays) {
  struct Case {
    const char* expression;
    const char* seen;
  };
  // Conversion to text is looser than conversion from it: 12 becomes "12", but '3' is refused as
  // an integer. nil becomes false, an empty string or an empty optional, yet is an error for an
  // integer, where it is also told apart from a missing argument. Zero is not taken as a boolean.
  // The accented letter is two bytes in UTF-8, hence length 6 for five letters. A bad list element
  // is reported against the argument that holds the list.
  const Case cases[] = {
      {"Probe.Int(3)", "integer 3"},
      {"Probe.Int(3.9)", "integer 3"},  // truncated toward zero
      {"Probe.Int(-3.9)", "integer -3"},
      {"Probe.Int(-2147483648)", "integer -2147483648"},
      {"Probe.Int(2147483648)", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Int' (number out of range)"},
      {"Probe.Int(0/0)", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Int' (number out of range)"},
      {"Probe.Int('3')", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Int' (integer expected, got string)"},
      {"Probe.Int(nil)", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Int' (integer expected, got nil)"},
      {"Probe.Int()", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Int' (integer expected, got no value)"},
      {"Probe.Long(2^53)", "integer 9007199254740992"},
      {"Probe.Long(math.maxinteger)", "integer 9223372036854775807"},
      {"Probe.Unsigned(4294967295)", "integer 4294967295"},
      {"Probe.Unsigned(-1)", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Unsigned' (number out of range)"},
      {"Probe.Float(0.1)", "float 0.10000000149012"},  // stored as a float, printed as the double it widens to
      {"Probe.Float(3)", "float 3.0"},
      {"Probe.Double(0.1)", "float 0.1"},
      {"Probe.Float(true)",
       "error: [string \"case\"]:1: bad argument #1 to 'Probe.Float' (number expected, got boolean)"},
      {"Probe.Bool(true)", "boolean true"},
      {"Probe.Bool(nil)", "boolean false"},
      {"Probe.Bool(0)", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Bool' (boolean expected, got number)"},
      {"Probe.Text('h\\u{E9}llo')", "string h\xC3\xA9llo"},  // UTF-8 bytes as they are
      {"#Probe.Text('h\\u{E9}llo')", "integer 6"},
      {"Probe.Text('a\\0b'):byte(2)", "integer 0"},  // an embedded zero survives
      {"Probe.Text(12)", "string 12"},
      {"Probe.Text(1.5)", "string 1.5"},
      {"Probe.Text(nil)", "string "},
      {"Probe.Text({})", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Text' (string expected, got table)"},
      {"Probe.Kind(2)", "integer 2"},
      {"Probe.Vec(Vector3(1, 2, 3))", "userdata (1.00, 2.00, 3.00)"},
      {"Probe.Vec(5)", "error: [string \"case\"]:1: bad argument #1 to 'Probe.Vec' (Vector3 expected, got number)"},
      {"Probe.Vec(Vector2(1, 2))",
       "error: [string \"case\"]:1: bad argument #1 to 'Probe.Vec' (Vector3 expected, got Vector2)"},
      {"Probe.Maybe(nil)", "nil nil"},
      {"Probe.Maybe(7)", "integer 7"},
      {"Probe.Sum({1, 2, 3})", "integer 6"},
      {"Probe.Sum({})", "integer 0"},
      {"Probe.Sum({1, 'x'})",
       "error: [string \"case\"]:1: bad argument #1 to 'Probe.Sum' (integer expected, got string)"},
      {"table.concat(Probe.Range(3), ',')", "string a,b,c"},
  };
  // EXPECT lets the remaining cases run after a mismatch, and the expression is printed to show
  // which one failed.
  for (const Case& c : cases) EXPECT_EQ(c.seen, Run(c.expression)) << c.expression;
}

TEST_F(ScriptConversionTest, VectorsAreValuesWithArithmetic) {
  struct Case {
    const char* expression;
    const char* seen;
  };
  // Worked values: Dot is 4 + 10 + 18 = 32, the magnitude of (3, 4, 0) is the root of 9 + 16, and
  // Lerp goes a quarter of the way from 0 to 10. Color fills in an alpha of 1 when given three
  // numbers. Normalize changes the vector in place, so its case returns v afterwards: (3, 0, 4)
  // divided by its length 5.
  const Case cases[] = {
      {"Vector3(1, 2, 3) + Vector3(1, 1, 1)", "userdata (2.00, 3.00, 4.00)"},
      {"Vector3(1, 2, 3) - Vector3(1, 1, 1)", "userdata (0.00, 1.00, 2.00)"},
      {"Vector3(1, 2, 3) * 2", "userdata (2.00, 4.00, 6.00)"},
      {"2 * Vector3(1, 2, 3)", "userdata (2.00, 4.00, 6.00)"},
      {"Vector3(2, 4, 6) / 2", "userdata (1.00, 2.00, 3.00)"},
      {"-Vector2(1, -2)", "userdata (-1.00, 2.00)"},
      {"Vector3()", "userdata (0.00, 0.00, 0.00)"},
      {"Vector3(3, 4, 0).magnitude", "float 5.0"},
      {"Vector3.Dot(Vector3(1, 2, 3), Vector3(4, 5, 6))", "float 32.0"},
      {"Vector3.Cross(Vector3.right, Vector3.up)", "userdata (0.00, 0.00, 1.00)"},
      {"Vector3.Lerp(Vector3.zero, Vector3(10, 0, 0), 0.25)", "userdata (2.50, 0.00, 0.00)"},
      {"Vector3(1, 2, 3) == Vector3(1, 2, 3)", "boolean true"},
      {"Vector3(1, 2, 3) == Vector3(1, 2, 3.1)", "boolean false"},
      {"Vector2Int(2, 3) + Vector2Int(1, 1)", "userdata (3, 4)"},
      {"Color(1, 0, 0)", "userdata RGBA(1.000, 0.000, 0.000, 1.000)"},
      {"Color.red == Color(1, 0, 0, 1)", "boolean true"},
      // a script's vector is its own copy: changing it leaves the one it was copied from alone
      {"(function() local a = Vector3.one; local b = Probe.Vec(a); b.x = 9; return a.x end)()", "float 1.0"},
      {"(function() local v = Vector3(3, 0, 4); v:Normalize(); return v end)()", "userdata (0.60, 0.00, 0.80)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.seen, Run(c.expression)) << c.expression;
}

TEST_F(ScriptConversionTest, TablesReadByKeyWithDefaultsAndListKeysInOrder) {
  // The unkeyed items take keys 1 and 2, and the explicit 5 leaves a gap at 3 and 4.
  auto result = state_->DoString("return { 10, 20, name = 'gem', [5] = 50, count = 3, nested = { x = 1 } }", "t");
  ASSERT_TRUE(result);
  ScriptTable table = *result.value.at(0).To<ScriptTable>();
  EXPECT_EQ(10, table.Get<int32_t>(1));
  EXPECT_EQ("gem", table.Get<std::string>("name"));
  EXPECT_EQ(1, table.Get<ScriptTable>("nested").Get<int32_t>("x"));
  EXPECT_EQ(0, table.Get<int32_t>("missing"));  // nil: the default, nothing logged
  EXPECT_EQ(0u, log_.Count(LogType::Error));
  EXPECT_EQ(0, table.Get<int32_t>("name"));  // of another kind: the default and an error line
  EXPECT_TRUE(log_.Contains(LogType::Error, "LUA▲▲▲script table field 'name': integer expected, got string"));
  // Where Get falls back to 0, TryGet returns an empty optional, so a caller can tell a field of
  // the wrong kind from a stored 0.
  EXPECT_FALSE(table.TryGet<int32_t>("name").has_value());
  // Counting stops at the missing key 3, so the entry at 5 is not included.
  EXPECT_EQ(2, table.Length());

  const std::vector<ScriptKey> keys = table.Keys();
  // Integer keys come first in rising order, then the names alphabetically. Lua itself promises no
  // order when walking a table, so this exact comparison holds only because Keys sorts.
  const std::vector<ScriptKey> expected{int64_t{1},           int64_t{2},          int64_t{5},
                                        std::string("count"), std::string("name"), std::string("nested")};
  EXPECT_EQ(expected, keys);

  EXPECT_TRUE(table.Set("count", 4));
  // Storing nullptr writes nil, which removes the entry; the script below then reads t[1] as nil.
  EXPECT_TRUE(table.Set(1, nullptr));
  EXPECT_TRUE(table.Set("where", Vector2(1, 2)));
  // The handle refers to the script's own table, so the chunk run next sees the three writes made
  // through it.
  state_->SetGlobal("t", table);
  auto seen = state_->DoString("return describe(t.count) .. ' ' .. tostring(t[1]) .. ' ' .. describe(t.where)", "t");
  EXPECT_EQ("integer 4 nil userdata (1.00, 2.00)", seen.value.at(0).To<std::string>());
}

}  // namespace
}  // namespace Vantor::platform
