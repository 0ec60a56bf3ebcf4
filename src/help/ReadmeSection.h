#pragma once

#include <QString>

#include <optional>

// The part of a Markdown text under the heading titled title (its case aside): the heading's line and
// everything up to the next heading of the same or a higher level, its own subheadings included.
// Only "#" headings count, and none inside a fenced code block. Nothing when no heading has that title.
std::optional<QString> MarkdownSection(const QString& markdown, const QString& title);

// The README as built into the program; empty when it is missing.
QString BuiltInReadme();

// The title of the README's section on using the program.
inline constexpr char UsingSectionTitle[] = "Using it";

// That section of the built-in README, cut out now so that it follows the README as it is built.
std::optional<QString> UsingSection();
