#pragma once
// Template expansion for picture sources. A source is an SVG file in which
// `${...}` holds either a variable name or a small arithmetic expression over
// variables (numbers, + - * / %, parentheses, unary minus, and the functions
// sin cos min max abs floor round sqrt pow, angles in degrees). That is all
// a drawing needs to follow the frame it is in or the size of the set it is
// baked for, while the file stays a plain SVG that a drawing program opens.
#include <map>
#include <stdexcept>
#include <string>

namespace bake {

using Vars = std::map<std::string, std::string>;

struct ExpandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Evaluates one expression; throws ExpandError naming what is wrong.
double evaluate(const std::string& expr, const Vars& vars);

// Replaces every `${...}` of `text`. A bare name is replaced by its value as
// written (so it may be a colour or a path); anything else is evaluated and
// written as a number. `$${` escapes a literal `${`.
std::string expand(const std::string& text, const Vars& vars);

// A number as SVG wants it: no exponent, at most four decimals, no trailing zeros.
std::string formatNumber(double v);

}  // namespace bake
