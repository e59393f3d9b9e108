/*
 * Turns a template into finished text: expand walks the text once, copies plain characters, and
 * replaces each ${...} by a variable's stored text or by the result of an expression. Expressions
 * go through evaluate to a Parser, whose methods call one another from the loosest operator to the
 * tightest and share one read position that only moves forward. Results return to text through
 * formatNumber. Syntax errors and unknown names are thrown as ExpandError, so the caller never
 * receives half-expanded text.
 */
#include "Expr.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace bake {
namespace {

// Recursive descent over one expression; precedence: unary, * / %, + -.
class Parser {
  public:
    Parser(const std::string& s, const Vars& vars) : s_(s), vars_(vars) {}

    double parse() {
        double v = sum();
        skipSpace();
        // sum stops quietly at the first character it cannot use, so leftovers must be caught
        // here: for "2 3" it returns 2, and the 3 is reported.
        if (pos_ != s_.size()) fail("unexpected '" + s_.substr(pos_) + "'");
        return v;
    }

  private:
    [[noreturn]] void fail(const std::string& why) const {
        throw ExpandError("in ${" + s_ + "}: " + why);
    }

    void skipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }

    // On a mismatch only blanks have been consumed, so callers can try one operator after another
    // at the same place.
    bool eat(char c) {
        skipSpace();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Folding each term into v at once groups from the left: 8-3-2 becomes 5, then 3.
    double sum() {
        double v = product();
        for (;;) {
            if (eat('+')) {
                v += product();
            } else if (eat('-')) {
                v -= product();
            } else {
                return v;
            }
        }
    }

    double product() {
        double v = unary();
        for (;;) {
            if (eat('*')) {
                v *= unary();
            } else if (eat('/')) {
                v /= unary();
            } else if (eat('%')) {
                // fmod keeps the sign of the left side and accepts fractions: -7 % 4 is -3, and
                // 5.5 % 2 is 1.5.
                v = std::fmod(v, unary());
            } else {
                return v;
            }
        }
    }

    // Recursion lets signs stack, and sitting below product lets a sign follow an operator, so
    // 2*-3 is -6.
    double unary() {
        if (eat('-')) return -unary();
        if (eat('+')) return unary();
        return primary();
    }

    double primary() {
        skipSpace();
        if (eat('(')) {
            double v = sum();
            if (!eat(')')) fail("missing ')'");
            return v;
        }
        if (pos_ < s_.size() &&
            (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            size_t used = 0;
            // stod reports how many characters the number took; for "2.5*r" that is 3, which
            // leaves pos_ on the star.
            double v = std::stod(s_.substr(pos_), &used);
            pos_ += used;
            return v;
        }
        std::string name = identifier();
        if (name.empty()) fail("expected a number or a name");
        if (eat('(')) return call(name);
        return variable(name);
    }

    std::string identifier() {
        size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) ||
                                    s_[pos_] == '_' || s_[pos_] == '.')) {
            ++pos_;
        }
        return s_.substr(start, pos_ - start);
    }

    double variable(const std::string& name) const {
        auto it = vars_.find(name);
        if (it == vars_.end()) fail("unknown variable '" + name + "'");
        try {
            size_t used = 0;
            double v = std::stod(it->second, &used);
            // The whole value must be numeric: "12px" stops after two characters and falls through
            // to the failure below. That fail call stays outside the try, because the catch would
            // swallow its ExpandError.
            if (used == it->second.size()) return v;
        } catch (const std::exception&) {
        }
        fail("variable '" + name + "' is not a number: '" + it->second + "'");
    }

    double call(const std::string& name) {
        std::vector<double> args;
        if (!eat(')')) {
            do {
                args.push_back(sum());
            } while (eat(','));
            if (!eat(')')) fail("missing ')' after arguments of " + name);
        }
        // In the returns below, the comma operator runs need before args is indexed, so a wrong
        // count throws instead of reading past the vector.
        auto need = [&](size_t n) {
            if (args.size() != n) fail(name + " takes " + std::to_string(n) + " argument(s)");
        };
        constexpr double kDeg = std::numbers::pi / 180.0;
        if (name == "sin") return need(1), std::sin(args[0] * kDeg);
        if (name == "cos") return need(1), std::cos(args[0] * kDeg);
        if (name == "abs") return need(1), std::fabs(args[0]);
        if (name == "floor") return need(1), std::floor(args[0]);
        if (name == "round") return need(1), std::round(args[0]);
        if (name == "sqrt") return need(1), std::sqrt(args[0]);
        if (name == "pow") return need(2), std::pow(args[0], args[1]);
        if (name == "min") return need(2), std::min(args[0], args[1]);
        if (name == "max") return need(2), std::max(args[0], args[1]);
        fail("unknown function '" + name + "'");
    }

    const std::string& s_;
    const Vars& vars_;
    size_t pos_ = 0;
};

bool isName(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    }
    return true;
}

}  // namespace

double evaluate(const std::string& expr, const Vars& vars) {
    return Parser(expr, vars).parse();
}

std::string formatNumber(double v) {
    // Without this, -0.00004 would print as -0.0000 and be trimmed to "-0".
    if (std::fabs(v) < 5e-5) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string expand(const std::string& text, const Vars& vars) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Tested before "${", since the second dollar would otherwise open an expression. "$${a}"
        // comes out as ${a}.
        if (text.compare(i, 3, "$${") == 0) {
            out += "${";
            i += 3;
            continue;
        }
        if (text.compare(i, 2, "${") != 0) {
            out += text[i++];
            continue;
        }
        size_t end = text.find('}', i + 2);
        if (end == std::string::npos) throw ExpandError("unclosed ${ in the source");
        std::string inner = text.substr(i + 2, end - i - 2);
        // A bare name skips the parser, so its value may be any text. The inserted value is not
        // scanned again, even if it contains ${...} itself.
        if (isName(inner)) {
            auto it = vars.find(inner);
            if (it == vars.end()) throw ExpandError("unknown variable '" + inner + "'");
            out += it->second;
        } else {
            out += formatNumber(evaluate(inner, vars));
        }
        i = end + 1;
    }
    return out;
}

}  // namespace bake
