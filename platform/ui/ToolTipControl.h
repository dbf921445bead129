#pragma once
// One tooltip control for a window's tools (toolbar buttons, combo boxes).
// Each tool is registered with the command it stands for and the text to
// show; nothing shows until the control is activated, and a registered tool
// shows only its registered text (never Qt's default of the action's name).
// A tool that is destroyed drops out by itself.
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace ui {

class ToolTipControl : public QObject {
    Q_OBJECT

  public:
    explicit ToolTipControl(QObject* parent = nullptr);

    // Registering a tool again replaces its command and text.
    void AddTool(QWidget* tool, unsigned id, const QString& text);
    void Activate(bool active);
    bool IsActive() const { return active_; }

    // The registered text and command of `tool` ("" and 0 when not registered).
    QString TextOf(const QWidget* tool) const;
    unsigned IdOf(const QWidget* tool) const;
    int ToolCount() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Tool {
        QPointer<QWidget> widget;
        unsigned id;
        QString text;
    };
    const Tool* Find(const QObject* widget) const;

    std::vector<Tool> tools_;
    bool active_ = false;
};

}  // namespace ui
