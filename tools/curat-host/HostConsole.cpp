/*
 * Builds a dock pane with a read-only log above an input line and evaluates each entered line in a
 * script context. Return in the input line leads to Run, which echoes the line and appends its
 * error or result through Append, also used by callers for other output. The context is held by
 * reference, so it must be alive whenever a line is entered.
 */
#include "tools/curat-host/HostConsole.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/script/ScriptContext.h"

HostConsole::HostConsole(script::ScriptContext& context, QWidget* parent)
    : QDockWidget("Console", parent),
      context_(context),
      log_(new QPlainTextEdit),
      input_(new QLineEdit) {
    setObjectName("console");
    auto* inside = new QWidget;
    auto* layout = new QVBoxLayout(inside);
    layout->setContentsMargins(2, 2, 2, 2);
    log_->setReadOnly(true);
    // Beyond 5000 blocks the oldest lines are dropped.
    log_->setMaximumBlockCount(5000);
    input_->setPlaceholderText(
        "JavaScript: curator.MainBar = 0, host.document().body.innerHTML ...");
    layout->addWidget(log_);
    layout->addWidget(input_);
    setWidget(inside);
    connect(input_, &QLineEdit::returnPressed, this, &HostConsole::Run);
}

void HostConsole::Append(const QString& line) {
    log_->appendPlainText(line);
}

void HostConsole::Run() {
    const std::string line = input_->text().toStdString();
    if (line.empty()) return;
    input_->clear();
    Append("> " + QString::fromStdString(line));
    script::ScriptError error;
    Variant result;
    if (FAILED(context_.Eval(line, "console", &error, &result))) {
        Append(QString::fromStdString(error.ToString()));
        return;
    }
    // An undefined result prints nothing, while null arrives as an object variant without a
    // pointer.
    if (result.vt == VT_EMPTY) return;
    if (result.vt == VT_DISPATCH) {
        Append(result.pdispVal ? "[object]" : "null");
        return;
    }
    if (SUCCEEDED(result.ChangeType(VT_BSTR))) Append(QString::fromStdString(result.Utf8()));
}
