#pragma once

#include <string>
#include <unordered_set>

#include "NumberExpression.h"
#include "ProgramStatements.h"
#include "StatementTokens.h"

namespace zrn {

// Follows a program's numeric variables statement by statement, in text
// order, and knows a variable's value only where it is certain: the last
// assignment ran in straight-line code before the statement, not inside IF,
// FOR, WHILE, DO or SELECT, with no branch label a jump could reach between
// them, no GOSUB, and nothing else that may write the variable (INPUT, a
// function or sub it is passed to, a "?" command that answers into it). A
// sub or function starts afresh, its variables being its own; a GLOBAL
// variable is never certain, since any sub may change it.
class NumberVariables {
public:
    // Learns from each statement of the whole program, before any is read,
    // which labels are jumped to, which functions it defines and which
    // variables are global. Gives how many tokens the statement has.
    size_t learn(const ProgramStatement& statement);

    // Reads the next statement that is not a comment. Gives the variables it
    // uses that are certain before it runs, with their values.
    NumberBindings read(const ProgramStatement& statement, TokenSpan tokens);

private:
    bool certain(const ProgramStatement& statement) const;
    bool callsFunction(TokenSpan tokens) const;
    void assign(const ProgramStatement& statement, TokenSpan tokens);
    void applyStatement(const ProgramStatement& statement, TokenSpan tokens, std::string_view word);
    void forgetAll();
    void forgetWords(TokenSpan tokens);
    void forgetAnswers(TokenSpan tokens);

    std::unordered_set<std::string> jumpedTo_;   // branch labels, lower case
    std::unordered_set<std::string> functions_;  // lower case
    std::unordered_set<std::string> globals_;    // as written
    NumberBindings known_;
    int blockDepth_ = 0;
    int conditionalLine_ = 0;  // the line of the last one-line IF
};

}  // namespace zrn
