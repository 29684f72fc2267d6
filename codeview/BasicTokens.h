#pragma once

#include <QSet>
#include <QString>
#include <vector>

// The kinds of token the code view tells apart in a Liberty BASIC line.
enum class BasicToken { Keyword, Handle, Label, String, Number, Comment };

struct BasicTokenSpan {
    int start;
    int length;
    BasicToken kind;
    bool operator==(const BasicTokenSpan&) const = default;
};

// Splits one line of a Liberty BASIC program into the tokens the code view
// colours; what it leaves out (variables, array names, punctuation) shows
// plain. The keywords are the words the generator writes: the statements of
// the control kinds, the window types and the program's own statements and
// functions. Liberty BASIC ignores their case, and so does this.
class BasicTokens {
public:
    BasicTokens();

    std::vector<BasicTokenSpan> split(const QString& line) const;
    bool isKeyword(const QString& word) const { return keywords_.contains(word.toLower()); }

private:
    QSet<QString> keywords_;  // lower case
};
