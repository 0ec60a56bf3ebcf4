/*
 * Parses object-literal text into LiteralValue trees and looks keys up in them. Parser walks the
 * text with a single position: object reads braces and key/value pairs, any chooses between an
 * object and a word, word reads a quoted or bare token, and quoted decodes escapes. Each nested
 * object adds one to depth, which bounds the recursion. LiteralReader keeps the last text and its
 * parse result between JsonGet calls.
 */
#include "ObjectLiteral.h"

#include "NumberText.h"

#include <QStringList>

namespace {

// Depth counts from 0 at the outer object; an object deeper than 32 is refused, which bounds the
// parser's recursion.
constexpr int MaxDepth = 32;
constexpr qsizetype MaxText = 64 * 1024;

class Parser
{
public:
    explicit Parser(const QString& text) : s_(text) {}

    std::optional<LiteralValue> document()
    {
        auto value = object(0);
        skipBlanks();
        // The whole text must be one object followed only by blanks; "{a:1} x" fails because pos_
        // stops at x.
        if (!value || pos_ != s_.size())
            return std::nullopt;
        return value;
    }

private:
    // The null QChar returned at the end matches no brace, colon, comma or quote, and it is no
    // letter, so take and word both fail there.
    QChar peek() const { return pos_ < s_.size() ? s_.at(pos_) : QChar(); }

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_.at(pos_).isSpace())
            ++pos_;
    }

    bool take(QChar c)
    {
        skipBlanks();
        if (peek() != c)
            return false;
        ++pos_;
        return true;
    }

    std::optional<LiteralValue> object(int depth)
    {
        if (depth > MaxDepth || !take(QLatin1Char('{')))
            return std::nullopt;
        LiteralValue value;
        value.isObject = true;
        if (take(QLatin1Char('}')))
            return value;
        do {
            skipBlanks();
            // A comma just before the closing brace is accepted, so "{a:1,}" reads one member.
            if (peek() == QLatin1Char('}')) // a trailing comma
                break;
            auto key = word();
            if (!key || !take(QLatin1Char(':')))
                return std::nullopt;
            auto member = any(depth + 1);
            if (!member)
                return std::nullopt;
            value.members.push_back(LiteralMember{*key, std::move(*member)});
        } while (take(QLatin1Char(',')));
        if (!take(QLatin1Char('}')))
            return std::nullopt;
        return value;
    }

    std::optional<LiteralValue> any(int depth)
    {
        skipBlanks();
        if (peek() == QLatin1Char('{'))
            return object(depth);
        auto text = word();
        if (!text)
            return std::nullopt;
        return LiteralValue{*text, {}, false};
    }

    // A quoted text, or a bare name or number as written.
    std::optional<QString> word()
    {
        skipBlanks();
        const QChar c = peek();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return quoted(c);
        // Bare words take letters, digits and _ $ . + -, so -1.5 stays the text "-1.5"; nothing
        // checks that it is a number.
        const qsizetype start = pos_;
        while (pos_ < s_.size()) {
            const QChar d = s_.at(pos_);
            if (!(d.isLetterOrNumber() || d == QLatin1Char('_') || d == QLatin1Char('$') ||
                  d == QLatin1Char('.') || d == QLatin1Char('+') || d == QLatin1Char('-')))
                break;
            ++pos_;
        }
        if (pos_ == start)
            return std::nullopt;
        return s_.mid(start, pos_ - start);
    }

    std::optional<QString> quoted(QChar quote)
    {
        ++pos_;
        QString out;
        while (pos_ < s_.size()) {
            const QChar c = s_.at(pos_++);
            if (c == quote)
                return out;
            if (c != QLatin1Char('\\')) {
                out += c;
                continue;
            }
            if (pos_ >= s_.size())
                return std::nullopt;
            const QChar e = s_.at(pos_++);
            switch (e.unicode()) {
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'x':
            case 'u': {
                const int digits = e == QLatin1Char('x') ? 2 : 4;
                int code = 0;
                for (int i = 0; i < digits; ++i) {
                    // A missing digit gives -1 and ends the parse before s_.at is reached; a
                    // non-ASCII character is refused even when its low seven bits look like a
                    // digit. \x41 gives 4*16+1 = 65.
                    const int d = pos_ < s_.size() ? HexDigitValue(char(s_.at(pos_).unicode() & 0x7F)) : -1;
                    if (d < 0 || s_.at(pos_).unicode() > 0x7F)
                        return std::nullopt;
                    code = code * 16 + d;
                    ++pos_;
                }
                out += QChar(char16_t(code));
                break;
            }
            default:
                out += e;
            }
        }
        return std::nullopt; // the text ended inside the quotes
    }

    // Held by reference: the text must outlive the Parser, which ParseObjectLiteral ensures by
    // using the Parser within one expression.
    const QString& s_;
    qsizetype pos_ = 0;
};

} // namespace

const LiteralValue* LiteralValue::member(const QString& name) const
{
    // Like a script object, a later entry of the same name wins.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->name == name)
            return &it->value;
    return nullptr;
}

std::optional<LiteralValue> ParseObjectLiteral(const QString& text)
{
    if (text.size() > MaxText)
        return std::nullopt;
    return Parser(text).document();
}

QString LiteralReader::JsonGet(const QString& key, const QString& text, const QString& delimiter)
{
    if (text.trimmed().isEmpty() || key.trimmed().isEmpty())
        return {};
    // A text that is no object literal is remembered too, so that its 24 keys cost one reading.
    if (text != text_) {
        ++readings_;
        object_ = ParseObjectLiteral(text);
        text_ = text;
    }
    if (!object_)
        return {};
    const LiteralValue* value = &*object_;
    // With delimiter ".", key "a.b" leads to member a and then to its member b; an empty delimiter
    // takes the key whole.
    const QStringList path = delimiter.isEmpty() ? QStringList{key} : key.split(delimiter);
    for (const QString& name : path) {
        if (!value->isObject)
            return {};
        value = value->member(name);
        if (!value)
            return {};
    }
    // A key that names an object gives an empty text, just like a missing key.
    return value->isObject ? QString() : value->text;
}

void LiteralReader::forget()
{
    // Clearing text_ as well makes the next JsonGet parse again, even for the same text.
    text_.reset();
    object_.reset();
}
