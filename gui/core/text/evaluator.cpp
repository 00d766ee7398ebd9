/*
 * Evaluates a typed entry by rewriting text. Evaluate strips blanks and replaces each innermost
 * parenthesised group with its value, written back as text, then hands the flat rest to
 * EvaluateFlat. EvaluateFlat splits that into operands and operators and applies four precedence
 * levels, turning each pair of operands into the text of their result. EvaluateOperand turns one
 * operand into a number, unwinding function names and factorial marks. Every fault ends in Reject,
 * and Checked turns NaN and infinite results into rejections.
 */
#include "text/evaluator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "text/general_format.h"
#include "text/parse_real.h"
#include "text/validation_error.h"

namespace keldor::gui {

namespace {

[[noreturn]] void Reject(const std::string& reason) {
  throw EValidationError("Entry could not be evaluated:\r" + reason);
}

// Arithmetic faults end the entry like any other rejected text, so that no
// infinite or undefined value is ever stored in a table.
double Checked(double value) {
  if (std::isnan(value)) Reject("invalid floating point operation");
  if (std::isinf(value)) Reject("floating point overflow");
  return value;
}

// Intermediate results re-enter the text at full precision.
std::string AsOperandText(double value) { return FormatGeneral(value, 18); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The cotangent of 0 is infinite and is rejected here; the results of the other functions are
// checked in EvaluateOperand.
double Cot(double x) { return Checked(1 / std::tan(x)); }

struct Function {
  std::string_view name;
  double (*apply)(double);
};

// Sorted so that the longest name that begins an operand is found first
// (two names of one length never begin the same text).
constexpr std::array<Function, 25> kFunctions = [] {
  std::array<Function, 25> list{{
      {"arctanh", [](double x) { return std::atanh(x); }},
      {"arctan", [](double x) { return std::atan(x); }},
      {"cotan", Cot},
      {"tanh", [](double x) { return std::tanh(x); }},
      {"tan", [](double x) { return std::tan(x); }},
      {"arccosh", [](double x) { return std::acosh(x); }},
      {"arccos", [](double x) { return std::acos(x); }},
      {"cosh", [](double x) { return std::cosh(x); }},
      {"cos", [](double x) { return std::cos(x); }},
      {"sec", [](double x) { return 1 / std::cos(x); }},
      {"arcsinh", [](double x) { return std::asinh(x); }},
      {"arcsin", [](double x) { return std::asin(x); }},
      {"sinh", [](double x) { return std::sinh(x); }},
      {"sin", [](double x) { return std::sin(x); }},
      {"cosec", [](double x) { return 1 / std::sin(x); }},
      {"csc", [](double x) { return 1 / std::sin(x); }},
      {"abs", [](double x) { return std::fabs(x); }},
      {"frac", [](double x) { return x - std::trunc(x); }},
      {"int", [](double x) { return std::trunc(x); }},
      {"ln", [](double x) { return std::log(x); }},
      {"round", [](double x) { return std::round(x); }},
      {"ceil", [](double x) { return std::ceil(x); }},
      {"floor", [](double x) { return std::floor(x); }},
      {"log", [](double x) { return std::log10(x); }},
      {"sqrt", [](double x) { return std::sqrt(x); }},
  }};
  // Longest names first, so "arctanh2" is not read as "arctan" followed by "h2", nor "cosh" as
  // "cos"; std::sort is constexpr, so the order is fixed at compile time.
  std::sort(list.begin(), list.end(), [](const Function& a, const Function& b) {
    return a.name.size() > b.name.size();
  });
  return list;
}();

const Function* FunctionAtStart(std::string_view lower_text) {
  for (const Function& f : kFunctions) {
    if (lower_text.starts_with(f.name)) return &f;
  }
  return nullptr;
}

// The length of the longest names (arctanh, arccosh, arcsinh); Split tests for a function name
// before a minus only when the text before it is this short.
constexpr std::size_t kLongestFunctionName = 7;

bool IsFunctionName(std::string_view lower_text) {
  return std::any_of(kFunctions.begin(), kFunctions.end(),
                     [&](const Function& f) { return f.name == lower_text; });
}

std::string WithoutDoubleMinus(std::string text) {
  // The search resumes at the same place, so "---5" becomes "-5" and "----5" becomes "5".
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) {
    text.erase(at, 2);
  }
  return text;
}

double Factorial(double n) {
  // Negative whole values are allowed: -3! is read as -(3!) and gives -6.
  if (n != std::trunc(n)) Reject("! (factoral) applicable to integers only");
  const double count = std::fabs(n);
  if (count > 170) Reject("floating point overflow");  // 171! exceeds a double
  double product = 1;
  // For 0 and 1 the loop does not run, and the result is 1.
  for (int k = 2; k <= static_cast<int>(count); ++k) product *= k;
  return n < 0 ? -product : product;
}

double Hexadecimal(std::string_view digits) {
  // At most eight hex digits are taken; "$FF" gives 255.
  if (digits.empty() || digits.size() > 8) Reject("invalid use of $ (hex function)");
  double value = 0;
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) Reject("invalid use of $ (hex function)");
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    value = value * 16 + digit;
  }
  return value;
}

// One operand: constants, a chain of leading function names and trailing
// factorial marks around a hexadecimal or decimal number. The chain is
// unwound iteratively so that no input can exhaust the stack.
double EvaluateOperand(std::string text) {
  // Operations are recorded outermost first and applied in reverse. In "sqrt4!" sqrt is stripped
  // first, then the "!", so 4! = 24 is computed before the root, giving about 4.899.
  std::vector<const Function*> pending;  // nullptr marks a factorial
  double value = 0;
  for (;;) {
    text = WithoutDoubleMinus(std::move(text));
    const std::string lower = Lower(text);
    // Constants match only the whole remaining text, after any names are stripped, so "sinpi" is
    // the sine of pi.
    if (lower == "pi" || lower == "-pi") {
      value = lower == "pi" ? std::numbers::pi : -std::numbers::pi;
      break;
    }
    if (lower == "e" || lower == "-e") {
      value = lower == "e" ? std::numbers::e : -std::numbers::e;
      break;
    }
    if (const Function* f = FunctionAtStart(lower)) {
      pending.push_back(f);
      text.erase(0, f->name.size());
      continue;
    }
    if (!text.empty() && text.back() == '!') {
      pending.push_back(nullptr);
      text.pop_back();
      continue;
    }
    if (!text.empty() && text.front() == '$') {
      value = Hexadecimal(std::string_view(text).substr(1));
      break;
    }
    // A signed argument such as the one in "sin-1" arrives here as "-1", once the name has been
    // stripped.
    const auto number = ParseReal(text);
    if (!number) Reject("invalid character(s) in expression");
    value = *number;
    break;
  }
  for (auto step = pending.rbegin(); step != pending.rend(); ++step) {
    // Each step is checked: "ln0" is rejected as overflow (the log is -infinity) and "sqrt-1" as
    // an invalid operation (NaN).
    value = Checked(*step ? (*step)->apply(value) : Factorial(value));
  }
  return value;
}

bool IsOperator(char c) { return std::string_view("^*/%+-=|&").find(c) != std::string_view::npos; }

// Splits at the operators; a "-" is part of its operand when it opens the
// text, follows exactly one function name, or follows an operator, an
// exponent letter or another minus.
void Split(const std::string& text, std::vector<std::string>& operands, std::vector<char>& operators) {
  std::string operand;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    bool is_operator = IsOperator(c);
    if (c == '-') {
      // A minus after an operator, an exponent letter or another minus is a sign: "2*-3" keeps
      // "-3" and "1e-5" stays one operand, while "2-3" splits. The function-name test looks at all
      // the text before the minus, so "cos-1" keeps its sign but "2+sin-1" splits at that minus.
      const bool sign = i == 0 || (i <= kLongestFunctionName && IsFunctionName(Lower(std::string_view(text).substr(0, i)))) ||
                        std::string_view("%&*+/=^|eE-").find(text[i - 1]) != std::string_view::npos;
      is_operator = !sign;
    }
    if (is_operator) {
      operands.push_back(operand);
      operand.clear();
      operators.push_back(c);
    } else {
      operand += c;
    }
  }
  operands.push_back(operand);
}

double Apply(char op, double left, double right) {
  switch (op) {
    // Any value to the power 0 is 1, 0^0 included; NaN from pow, as for (-8)^0.5, is caught by
    // Checked in EvaluateFlat.
    case '^': return right == 0 ? 1 : std::pow(left, right);
    case '*': return left * right;
    case '/':
      if (right == 0) Reject("division by zero");
      return left / right;
    case '%': {
      // % works on truncated values: 7.9%2.5 becomes 7 mod 2, which is 1.
      const double divisor = std::trunc(right);
      if (divisor == 0) Reject("division by zero");
      return std::fmod(std::trunc(left), divisor);
    }
    // & and | give 1 or 0, treating any nonzero operand as true.
    case '&': return (left != 0 && right != 0) ? 1 : 0;
    case '+': return left + right;
    case '-': return left - right;
    case '|': return (left != 0 || right != 0) ? 1 : 0;
    default: return left == right ? 1 : 0;  // '='
  }
}

double EvaluateFlat(const std::string& text) {
  std::vector<std::string> operands;
  std::vector<char> operators;
  Split(text, operands, operators);
  if (operands.size() != operators.size() + 1) Reject("invalid expression");

  // Precedence runs ^, then * / % &, then + - |, then =. Within a level, i stays put after each
  // merge, so the leftmost operator goes first: 2-3+4 gives -1, then 3.
  for (std::string_view level : {"^", "*/%&", "+-|", "="}) {
    for (std::size_t i = 0; i < operators.size();) {
      if (level.find(operators[i]) == std::string_view::npos) {
        ++i;
        continue;
      }
      const double result = Checked(Apply(operators[i], EvaluateOperand(operands[i]),
                                          EvaluateOperand(operands[i + 1])));
      // The result goes back as text, so a negative result is later read by EvaluateOperand as a
      // signed operand.
      operands[i] = AsOperandText(result);
      operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Without operators this is the whole entry, such as "sqrt2".
  return EvaluateOperand(operands.front());
}

}  // namespace

double Evaluate(std::string_view entry) {
  if (entry.empty()) Reject("entry cannot be blank");
  std::string text;
  for (char c : entry) {
    if (c != ' ' && c != '\t') text += c;
  }
  // Innermost groups first: the first ")" and the last "(" before it.
  for (std::size_t close = text.find(')'); close != std::string::npos; close = text.find(')')) {
    const std::size_t open = text.rfind('(', close);
    if (open == std::string::npos) Reject("() (parentheses) do not match");
    // The inner text holds no parentheses (close is the first ")" and open the last "(" before
    // it), so each recursion is one call deep.
    const double inner = Evaluate(std::string_view(text).substr(open + 1, close - open - 1));
    // "2*(1-3)" becomes "2*-2", where the minus after "*" is then read as a sign.
    text.replace(open, close - open + 1, AsOperandText(inner));
  }
  return EvaluateFlat(text);
}

}  // namespace keldor::gui
