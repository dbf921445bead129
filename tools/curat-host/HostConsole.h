#pragma once
// The console of curat-host used by a person: a dockable pane where lines
// of JavaScript run against the control (`curator`) and `host`, with their
// results, errors and print() output shown above the input line.
#include <QDockWidget>

class QLineEdit;
class QPlainTextEdit;

namespace script {
class ScriptContext;
}

class HostConsole : public QDockWidget {
  public:
    HostConsole(script::ScriptContext& context, QWidget* parent);
    void Append(const QString& line);

  private:
    void Run();

    script::ScriptContext& context_;
    QPlainTextEdit* log_;
    QLineEdit* input_;
};
