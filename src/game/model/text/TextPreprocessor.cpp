/*
 * Expands text templates: tokens outside braces are copied, and each braced expression is replaced
 * by the result of its command. exec rewinds the tokens and hands them to an Evaluation, which
 * walks them once, recursing at each nested brace and collecting arguments until the closing one.
 * The command then goes to a built-in or a registered function, and arguments are computed as
 * infix expressions when that function asks for them. Registered functions, the environment and
 * the random source belong to the preprocessor and are shared by its runs, while the nesting depth
 * belongs to a single run.
 */
#include "game/model/text/TextPreprocessor.h"

#include <cmath>
#include <optional>

#include "game/model/text/Formatter.h"
#include "game/model/text/tokenParser/TokenParser.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Utf16.h"

namespace game {

using platform::core::Error;
using platform::core::Value;

namespace {

enum class Op { Not, Mul, Div, Mod, Add, Sub, Gt, Lt, Ge, Le, Eq, Ne, Xor, And, Or, Open, Close };

// A higher priority binds tighter. Parentheses carry 0 operands, which is how evaluate recognises
// leftover ones and skips them.
struct OpInfo {
    Op op;
    int priority;
    int operands;
};

// The whole token has to be the operator: ">=" is one, while "=" alone and ">5" are ordinary
// operands.
std::optional<OpInfo> operatorOf(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    if (text.size() == 2) {
        if (text == ">=") return OpInfo{Op::Ge, 4, 2};
        if (text == "<=") return OpInfo{Op::Le, 4, 2};
        if (text == "==") return OpInfo{Op::Eq, 4, 2};
        if (text == "!=") return OpInfo{Op::Ne, 4, 2};
        return std::nullopt;
    }
    switch (text[0]) {
        case '!':
            return OpInfo{Op::Not, 7, 1};
        case '*':
            return OpInfo{Op::Mul, 6, 2};
        case '/':
            return OpInfo{Op::Div, 6, 2};
        case '%':
            return OpInfo{Op::Mod, 6, 2};
        case '+':
            return OpInfo{Op::Add, 5, 2};
        case '-':
            return OpInfo{Op::Sub, 5, 2};
        case '>':
            return OpInfo{Op::Gt, 4, 2};
        case '<':
            return OpInfo{Op::Lt, 4, 2};
        case '^':
            return OpInfo{Op::Xor, 3, 2};
        case '&':
            return OpInfo{Op::And, 2, 2};
        case '|':
            return OpInfo{Op::Or, 1, 2};
        case '(':
            return OpInfo{Op::Open, 0, 0};
        case ')':
            return OpInfo{Op::Close, 0, 0};
        default:
            return std::nullopt;
    }
}

// Member names that findFunction refuses even when a function table holds them, so a command such
// as "a.toString" gives empty text.
bool isForbiddenMember(std::string_view name) {
    return name == "hasOwnProperty" || name == "propertyIsEnumerable" || name == "setPropertyIsEnumerable" ||
           name == "isPrototypeOf" || name == "toString" || name == "valueOf";
}

// An argument's token: one of the template, or the text of a nested expression.
struct ArgToken {
    // Points at the template's own token, so the token has to stay in place until the expression
    // is finished. Null marks a nested result, which is then held in `produced` and is always
    // text.
    const TokenItem* token = nullptr;
    Value produced;

    bool isWord() const { return token && token->type() == TokenParser::TOKEN_WORD; }
    const std::string& text() const { return token ? token->body() : produced.asText(); }
};
using Arg = std::vector<ArgToken>;

// A value read as a real number: the leading number of its text.
double realOf(const Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (v.isText()) return Value::leadingNumber(v.asText());
    return Value::leadingNumber(Formatter::textOf(v));
}

// A text that reads as a number takes part in a relational comparison as that number.
Value numberLike(const Value& v) {
    if (!v.isText()) return v;
    const double n = Value::textToNumber(v.asText());
    return std::isnan(n) ? v : Value(n);
}

Value apply(Op op, const Value& a, const Value& b) {
    using R = Value::Relation;
    switch (op) {
        // The only operator with one operand; `b` is ignored.
        case Op::Not:
            return Value(!a.toBoolean());
        case Op::Mul:
            return Value(realOf(a) * realOf(b));
        case Op::Div:
            return Value(realOf(a) / realOf(b));
        case Op::Mod:
            // fmod keeps fractions and the sign of the left operand: 5.5 % 2 is 1.5 and -7 % 3 is
            // -1.
            return Value(std::fmod(realOf(a), realOf(b)));
        case Op::Add:
            // Always arithmetic: the texts "2" and "3" give 5, not "23".
            return Value(realOf(a) + realOf(b));
        case Op::Sub:
            return Value(realOf(a) - realOf(b));
        case Op::Gt:
            return Value(Value::compare(numberLike(a), numberLike(b), R::Greater));
        case Op::Lt:
            return Value(Value::compare(numberLike(a), numberLike(b), R::Less));
        case Op::Ge:
            return Value(Value::compare(numberLike(a), numberLike(b), R::GreaterOrEqual));
        case Op::Le:
            return Value(Value::compare(numberLike(a), numberLike(b), R::LessOrEqual));
        case Op::Eq:
            // Equality takes the operands as they are, without the numberLike step of the
            // relational operators.
            return Value(Value::looseEquals(a, b));
        case Op::Ne:
            return Value(!Value::looseEquals(a, b));
        case Op::Xor:
            return Value(a.toBoolean() != b.toBoolean());
        case Op::And:
            // Both operands have been computed by now, so there is no short circuit; the result is
            // a boolean, not one of the operands.
            return Value(a.toBoolean() && b.toBoolean());
        case Op::Or:
            return Value(a.toBoolean() || b.toBoolean());
        default:
            return Value();
    }
}

// Plural category (1, 2 or 3) of an integer under a named rule; `en` for unknown names.
int pluralCategory(std::string_view rule, int32_t n) {
    const int64_t mod10 = n % 10, mod100 = n % 100;
    // The "few" form covers last digits 2 to 4 except in the teens: 22 and 104 qualify, 12 and 112
    // do not. Under "ru", 21 gives 1, 22 gives 2, and 11 and 12 give 3. Under "pl", 21 gives 3,
    // because only 1 itself is singular.
    const bool few = (mod10 >= 2 && mod10 <= 4) && (mod100 < 10 || mod100 >= 20);
    if (rule == "ru") return mod10 == 1 && mod100 != 11 ? 1 : (few ? 2 : 3);
    if (rule == "pl") return n == 1 ? 1 : (few ? 2 : 3);
    // Zero has a category of its own here: 21 gives 1, 11 gives 2 and 0 gives 3.
    if (rule == "lv") return mod10 == 1 && mod100 != 11 ? 1 : (n != 0 ? 2 : 3);
    if (rule == "jp") return 1;
    return n == 1 ? 1 : 2;  // en, de
}

// The integer at the start of a text: white space, a sign, then "0x" and hexadecimal
// digits or decimal digits; 0 when there is none; wrapped to 32 bits.
int32_t leadingInteger(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t len;
        // White space is tested by code point and may take several bytes, so the index advances by
        // the decoded length.
        if (!Value::isWhiteSpace(platform::core::Utf16::decode(s, i, len))) break;
        i += len;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Summed as a double so that long digit runs do not overflow an integer on the way; the wrap
    // comes only at the end. "5000000000" becomes 705032704, and " -0x1Fz" becomes -31.
    double value = 0;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        for (i += 2; i < s.size(); ++i) {
            const char c = s[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) break;
            value = value * 16 + d;
        }
    } else {
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) value = value * 10 + (s[i] - '0');
    }
    return Value::toInt32(negative ? -value : value);
}

// Joins the tokens as written, without evaluating them: operators and "$name" stay literal, while
// nested expressions contribute the text they have already produced.
std::string joinBodies(const Arg& arg) {
    std::string out;
    for (const auto& t : arg) out += t.text();
    return out;
}

}  // namespace

// One run of `exec`: the tokens, the dictionary and the nesting depth.
class TextPreprocessor::Evaluation {
public:
    Evaluation(TextPreprocessor& owner, TextExpression& tokens, const Value& dict)
        : _owner(owner), _tokens(tokens), _dict(dict) {}

    std::string run() {
        std::string out;
        while (_tokens.canNext()) {
            // Only an opening brace is special at this level; a closing brace, comma or colon
            // outside an expression is copied like other text.
            const TokenItem& tk = _tokens.getNext();
            if (isDelimiter(tk, "{"))
                out += expression();
            else
                out += tk.body();
        }
        return out;
    }

private:
    // The type counts as well as the text, so a "," carried by a token of another type stays part
    // of an argument.
    static bool isDelimiter(const TokenItem& tk, std::string_view text) {
        return tk.type() == TokenParser::TOKEN_DELIMITER && tk.body() == text;
    }

    // After a "{": the command, its arguments up to the closing brace, and the result.
    std::string expression() {
        // Each nested brace is a recursive call, so this limit bounds the stack a template can
        // use.
        if (++_depth > MAX_NESTING)
            throw Error("Template nested deeper than " + std::to_string(MAX_NESTING) + " braces");
        // Restores the depth on every way out, exceptions included. The count therefore follows
        // nesting and not the number of expressions: two expressions side by side both run at
        // depth 1.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{_depth};

        if (!_tokens.canNext()) return "";
        const TokenItem& first = _tokens.getNext();
        if (isDelimiter(first, "}")) return "";
        std::string nestedCommand;
        // The command name may itself be computed by a nested expression. `nestedCommand` is
        // declared outside the condition because `command` is only a view into it and is used
        // until the call.
        if (isDelimiter(first, "{")) nestedCommand = expression();
        const std::string_view command =
            isDelimiter(first, "{") ? std::string_view(nestedCommand) : first.body();

        std::vector<Arg> args;
        Arg current;
        // Tells a command without arguments from one with empty arguments: no token before the
        // closing brace gives none, while a single separator gives two empty ones.
        bool any = false;
        while (_tokens.canNext()) {
            const TokenItem& tk = _tokens.getNext();
            // When the closing brace is missing, the loop ends with the tokens and the command
            // still runs on what was collected.
            if (isDelimiter(tk, "}")) break;
            any = true;
            // Comma and colon separate arguments alike, so a template may use either between a
            // condition and its result.
            if (isDelimiter(tk, ",") || isDelimiter(tk, ":")) {
                args.push_back(std::move(current));
                current.clear();
            } else if (isDelimiter(tk, "{")) {
                // Nested expressions run here, while arguments are still being collected. Their
                // function calls and random draws therefore happen even inside a branch that is
                // not chosen later.
                current.push_back({nullptr, Value(expression())});
            } else {
                current.push_back({&tk, Value()});
            }
        }
        if (any) args.push_back(std::move(current));
        return call(command, args);
    }

    // Built-in names are tested first, so a function registered under "case" or "format" is not
    // reached from a template.
    std::string call(std::string_view command, const std::vector<Arg>& args) {
        if (command == "=" || command == "format") return format(args);
        if (command == "?" || command == "assert") return choose(args);
        if (command == "case") return caseOf(args);
        if (command == "casen") return caseN(args);
        if (command == "case_random") return caseRandom(args);
        if (command == "case_chance") return caseChance(args);
        return external(command, args);
    }

    // ---- built-in functions ----

    std::string format(const std::vector<Arg>& args) {
        if (args.empty()) return "";
        const std::string raw = textOf(args[0]);
        std::vector<Value> values;
        values.reserve(args.size() - 1);
        // Values keep their type here, so the formatter receives a number as a number; functions
        // called through external get text instead.
        for (std::size_t i = 1; i < args.size(); ++i) values.push_back(valueOf(args[i]));
        return Formatter::formatList(Value(), raw, values);
    }

    std::string choose(const std::vector<Arg>& args) {
        if (args.empty()) return "";
        // Argument 1 is the result for true and argument 2 the one for false. With only two
        // arguments a false condition gives empty text.
        const std::size_t pick = valueOf(args[0]).toBoolean() ? 1 : 2;
        return pick < args.size() ? textOf(args[pick]) : "";
    }

    // The result of the first (condition, result) pair from `from` whose condition
    // holds once its text operands are compared with `key`.
    std::string firstMatch(const std::vector<Arg>& args, std::size_t from, const std::string& key) {
        for (std::size_t i = from; i < args.size(); i += 2) {
            const Arg& condition = args[i];
            // Matches only when the word stands alone as the whole condition; next to other tokens
            // it is an ordinary operand.
            const bool isElse =
                condition.size() == 1 && condition[0].isWord() && condition[0].text() == "else";
            // Each text operand turns into "equals the key" before the operators apply. With the
            // key "2", the condition 1 | 2 becomes false | true and matches. Operands that are not
            // text, such as a number behind a "$name", keep their own truth value.
            if (isElse || evaluate(condition, &key).toBoolean())
                return i + 1 < args.size() ? textOf(args[i + 1]) : "";
        }
        return "";
    }

    std::string caseOf(const std::vector<Arg>& args) {
        if (args.empty()) return "";
        return firstMatch(args, 1, textOf(args[0]));
    }

    std::string caseN(const std::vector<Arg>& args) {
        if (args.empty()) return "";
        // Asks for null in place of empty text, so that a missing number can be told apart below.
        const Value number = valueOf(args[0], true);
        std::string numberText, category;
        // Without a number both texts stay empty: numbered categories do not match, "else" still
        // does, and a "%d" in its result disappears.
        if (!number.isNull()) {
            numberText = Formatter::textOf(number);
            // Read from the environment alone, so a dictionary entry of the same name does not
            // change the plural rule.
            const Value locale = _owner._env.get(PROP_LOCALE);
            const std::string rule = locale.isNullish() ? "en" : Formatter::textOf(locale);
            // Conditions are compared with the category, not with the number: under "ru", 22
            // selects the branch labelled 2.
            category = std::to_string(pluralCategory(rule, leadingInteger(numberText)));
        }
        std::string result = firstMatch(args, 1, category);
        // Only the first "%d" is replaced, and with the number's full text, not with the category.
        const std::size_t at = result.find("%d");
        if (at != std::string::npos) result.replace(at, 2, numberText);
        return result;
    }

    std::string caseRandom(const std::vector<Arg>& args) {
        if (args.empty()) return "";
        // With three arguments a draw of 0.5 gives 1.5, which is cut to index 1, the second
        // argument. The clamp below keeps the index valid even for a draw of 1.
        auto pick = static_cast<std::size_t>(_owner._random.next() * static_cast<double>(args.size()));
        return joinBodies(args[std::min(pick, args.size() - 1)]);
    }

    // Arguments come in pairs of weight and result. With the weights 1 and 3 and a draw of 0.5 the
    // target is 2: the running total passes it at 4, so the second result is chosen.
    std::string caseChance(const std::vector<Arg>& args) {
        const auto weightOf = [](const Arg& arg) {
            // The weight is the leading number of the first token as written, so variables and
            // operators are not evaluated here. An empty weight is NaN; it makes the sum NaN as
            // well, no comparison holds, and the result is empty.
            return arg.empty() ? std::nan("") : Value::leadingNumber(arg[0].text());
        };
        double sum = 0;
        for (std::size_t i = 0; i < args.size(); i += 2) sum += weightOf(args[i]);
        const double draw = _owner._random.next() * sum;
        double running = 0;
        for (std::size_t i = 0; i < args.size(); i += 2) {
            running += weightOf(args[i]);
            // The strict comparison means that a weight of 0 is not picked, and that weights which
            // are all 0 give empty text.
            if (running > draw) return i + 1 < args.size() ? joinBodies(args[i + 1]) : "";
        }
        return "";
    }

    std::string external(std::string_view command, const std::vector<Arg>& args) {
        const Function* function = _owner.findFunction(command);
        if (!function) return "";
        std::vector<Value> values;
        values.reserve(args.size());
        // Computed outside the try block, so a malformed argument ends the whole run with its
        // error, whereas a failure inside the function is only logged and gives empty text.
        for (const Arg& arg : args) values.emplace_back(textOf(arg));
        try {
            const Value result = (*function)(values);
            return result.isNullish() ? "" : Formatter::textOf(result);
        } catch (const std::exception& e) {
            platform::core::trace("Template function " + std::string(command) + " failed: " + e.what());
        } catch (...) {
            platform::core::trace("Template function " + std::string(command) + " failed");
        }
        return "";
    }

    // ---- arguments ----

    std::string textOf(const Arg& arg) { return Formatter::textOf(valueOf(arg)); }

    // An argument's value: the empty text when it has none or it is null or absent
    // (null instead, for the number of a plural choice).
    Value valueOf(const Arg& arg, bool nullWhenEmpty = false) {
        const Value v = evaluate(arg, nullptr);
        if (v.isNullish()) return nullWhenEmpty ? Value(nullptr) : Value("");
        return v;
    }

    // The run's dictionary comes first, then the source if it still exists, then the environment.
    // A null entry counts as missing, so it does not hide a value in a later layer.
    Value lookup(std::string_view name) const {
        Value v = lookupIn(_dict, name);
        if (!v.isNullish()) return v;
        if (const auto source = _owner._source.lock()) {
            v = lookupIn(*source, name);
            if (!v.isNullish()) return v;
        }
        return lookupIn(_owner._env, name);
    }

    static Value lookupIn(const DictionarySource& source, std::string_view name) {
        // Splits at the last dot only: "a.b.c" asks for the entry "a.b" and then its member "c",
        // without walking through "a". A name that begins with its only dot is looked up whole.
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || dot == 0) return source.member(name);
        return source.member(name.substr(0, dot)).get(name.substr(dot + 1));
    }

    static Value lookupIn(const Value& layer, std::string_view name) {
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || dot == 0) return layer.get(name);
        const Value* entry = layer.find(name.substr(0, dot));
        return entry ? entry->get(name.substr(dot + 1)) : Value();
    }

    Value operand(const ArgToken& t, const std::string* caseKey) const {
        Value v;
        if (!t.token) {
            v = t.produced;
        } else if (t.isWord()) {
            // Only word tokens are interpreted as variables or literals; the same characters in a
            // token of another type stay plain text.
            const std::string& w = t.token->body();
            if (!w.empty() && w[0] == '$')
                v = lookup(std::string_view(w).substr(1));
            else if (w == "null" || w == "undefined")
                v = Value(nullptr);
            else if (w == "true" || w == "false")
                v = Value(w == "true");
            else
                v = Value::text(t.token->sharedBody());
        } else {
            v = Value::text(t.token->sharedBody());
        }
        // Applies to looked-up and nested texts as well as written ones. Null and boolean literals
        // are not text and pass through unchanged.
        if (caseKey && v.isText()) return Value(v.asText() == *caseKey);
        return v;
    }

    // An infix expression, through postfix order; none when it gives no value.
    Value evaluate(const Arg& arg, const std::string* caseKey) {
        struct Item {
            std::optional<OpInfo> op;
            std::size_t index;  // of the operand token
        };
        std::vector<Item> output;
        std::vector<OpInfo> stack;
        output.reserve(arg.size());
        for (std::size_t i = 0; i < arg.size(); ++i) {
            // Decided by the text alone, whatever the token's type, so a nested expression that
            // produced "+" acts as an operator here.
            const auto op = operatorOf(arg[i].text());
            if (!op) {
                output.push_back({std::nullopt, i});
            } else if (op->op == Op::Open) {
                stack.push_back(*op);
            } else if (op->op == Op::Close) {
                bool opened = false;
                while (!stack.empty()) {
                    const OpInfo top = stack.back();
                    stack.pop_back();
                    if (top.op == Op::Open) {
                        opened = true;
                        break;
                    }
                    output.push_back({top, 0});
                }
                // A closing parenthesis without a partner is kept as an entry with no operands,
                // which the computing loop skips, so it causes no error by itself.
                if (!opened) stack.push_back(*op);
            } else {
                // Popping on equal priority groups to the left: 10 - 4 - 3 is computed as (10 - 4)
                // - 3 and gives 3. An open parenthesis stops the popping, so operators outside it
                // wait until it closes.
                while (!stack.empty() && stack.back().op != Op::Open &&
                       stack.back().priority >= op->priority) {
                    output.push_back({stack.back(), 0});
                    stack.pop_back();
                }
                stack.push_back(*op);
            }
        }
        // Whatever remains goes out from the top down, including parentheses that were never
        // closed, which are skipped later.
        while (!stack.empty()) {
            output.push_back({stack.back(), 0});
            stack.pop_back();
        }

        std::vector<Value> values;
        values.reserve(output.size());
        for (const Item& item : output) {
            if (!item.op) {
                values.push_back(operand(arg[item.index], caseKey));
                continue;
            }
            const int n = item.op->operands;
            if (n == 0) continue;
            // Takes no more operands than there are, which keeps the subtraction for `base` from
            // going below zero.
            const std::size_t have = std::min<std::size_t>(values.size(), static_cast<std::size_t>(n));
            Value a, b;
            const std::size_t base = values.size() - have;
            if (have >= 1) a = values[base];
            if (have >= 2) b = values[base + 1];
            values.resize(base);
            values.push_back(apply(item.op->op, a, b));
        }
        // More than one value left means operands without an operator between them, such as two
        // bare words in one argument.
        if (values.size() > 1) {
            std::string message = "Wrong expression:";
            for (const auto& t : arg) message += " " + t.text();
            throw Error(message);
        }
        // An empty argument ends up here with no value; valueOf turns that into empty text or
        // null.
        return values.empty() ? Value() : values.back();
    }

    TextPreprocessor& _owner;
    TextExpression& _tokens;
    const Value& _dict;
    int _depth = 0;
};

TextPreprocessor::TextPreprocessor(platform::core::Random& random, Value env)
    : _random(random), _env(std::move(env)) {}

std::string TextPreprocessor::exec(TextExpression& tokens, const Value& dict) {
    // Reading moves a position kept in the token list, so rewinding lets the same expression be
    // run again with another dictionary.
    tokens.reset();
    return Evaluation(*this, tokens, dict).run();
}

// A plain function and a function table share one entry per name, so registering either kind
// replaces the other.
void TextPreprocessor::setFunction(const std::string& name, Function function) {
    _functions[name] = Registered{std::move(function), {}};
}

void TextPreprocessor::setFunction(const std::string& name, FunctionTable members) {
    _functions[name] = Registered{nullptr, std::move(members)};
}

// "a.b.c" means the member "c" of the table registered as "a.b". The returned pointer refers into
// the map and holds only until that entry is replaced or destroy clears it.
const TextPreprocessor::Function* TextPreprocessor::findFunction(std::string_view name) const {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        const auto it = _functions.find(std::string(name));
        // An entry that holds a table, or an empty function, counts as not found, so external does
        // not call an empty function.
        return it != _functions.end() && it->second.function ? &it->second.function : nullptr;
    }
    const auto owner = _functions.find(std::string(name.substr(0, dot)));
    const std::string_view member = name.substr(dot + 1);
    if (owner == _functions.end() || isForbiddenMember(member)) return nullptr;
    const auto it = owner->second.members.find(std::string(member));
    return it != owner->second.members.end() && it->second ? &it->second : nullptr;
}

// Drops the registered functions and the environment. The source is held weakly, so resetting it
// only ends the link and leaves the object to its owner.
void TextPreprocessor::destroy() {
    _functions.clear();
    _env = Value();
    _source.reset();
}

}  // namespace game
