#pragma once

#include <QString>

#include <optional>
#include <vector>

struct LiteralMember;

// A value of an object literal as the parameter file writes it: a text (quoted, or a number or
// word as written) or an object of named values.
struct LiteralValue
{
    QString text;
    // A vector may hold a type completed later; a pair may not, so members are a struct of their own.
    std::vector<LiteralMember> members;
    bool isObject = false;

    const LiteralValue* member(const QString& name) const;
};

// One named value of an object, in the order the text gives it.
struct LiteralMember
{
    QString name;
    LiteralValue value;
};

// Reads "{'key': 'value', ...}": keys quoted or bare, values quoted (single or double quotes,
// backslash escapes), numbers, words or nested objects. Reading a file never runs anything: the
// text is data, whatever it holds. Empty on any syntax error, too deep a nesting or too long a text.
std::optional<LiteralValue> ParseObjectLiteral(const QString& text);

// The value text of a key in an object literal, with the last text and its object remembered so
// that 24 keys of one file cost one reading.
class LiteralReader
{
public:
    // The value text of key (its parts joined by delimiter lead into nested objects), or an empty
    // text when the text is no object literal or holds no such key.
    QString JsonGet(const QString& key, const QString& text, const QString& delimiter);

    void forget();
    int readings() const { return readings_; } // how many texts were parsed

private:
    std::optional<QString> text_; // the last text read, whether or not it was an object literal
    std::optional<LiteralValue> object_;
    int readings_ = 0;
};
