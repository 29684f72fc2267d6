#pragma once

#include <QValidator>
#include <functional>

#include "designfile/SavableText.h"

class QPlainTextEdit;

// Refuses, where they are typed, the characters a text of its place cannot
// hold in the saved files, so that nothing on screen differs from what will
// be saved. Each refusal is reported with a short message naming the
// character.
class SavableTextValidator : public QValidator {
    Q_OBJECT
public:
    using Report = std::function<void(const QString&)>;

    SavableTextValidator(zrn::TextPlace place, Report report, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // The same rule for a multi-line box, which takes no validator: an edit
    // that brings in a refused character is undone.
    static void guard(QPlainTextEdit* box, zrn::TextPlace place, Report report);

    static std::optional<QString> refusal(const QString& text, zrn::TextPlace place);

private:
    zrn::TextPlace place_;
    Report report_;
};
