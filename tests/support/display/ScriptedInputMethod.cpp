#include "support/display/ScriptedInputMethod.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>

namespace pictureboard {
namespace {

ScriptedInputMethod* made = nullptr;

/// What the application sees of it.
class ScriptedContext : public QPlatformInputContext {
public:
    ScriptedContext() { made = &m_method; }
    ~ScriptedContext() override { made = nullptr; }

    bool isValid() const override { return true; }
    void reset() override { m_method.reset(); }
    void update(Qt::InputMethodQueries queries) override { m_method.update(queries); }

private:
    ScriptedInputMethod m_method;
};

}  // namespace

ScriptedInputMethod* ScriptedInputMethod::current()
{
    return made;
}

void ScriptedInputMethod::compose(const QString& preedit)
{
    m_preedit = preedit;
    send(preedit, {});
}

void ScriptedInputMethod::commit(const QString& text)
{
    m_preedit.clear();
    send({}, text);
}

void ScriptedInputMethod::reset()
{
    const QString open = std::exchange(m_preedit, {});
    if (open.isEmpty() || !m_window)
        return;
    send({}, open);
    // Its own end of the composition follows later, to whatever has the focus by then.
    QCoreApplication::postEvent(m_window, new QInputMethodEvent);
}

void ScriptedInputMethod::update(Qt::InputMethodQueries queries)
{
    if (!m_window || !(queries & Qt::ImCursorRectangle))
        return;
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(m_window, &query);
    m_cursorRectangle = query.value(Qt::ImCursorRectangle).toRectF();
}

void ScriptedInputMethod::send(const QString& preedit, const QString& commit)
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    if (m_window)
        QCoreApplication::sendEvent(m_window, &event);
}

}  // namespace pictureboard

/// Found by the name "scripted" once a program imports it, with Q_IMPORT_PLUGIN(ScriptedInputMethodPlugin).
class ScriptedInputMethodPlugin : public QPlatformInputContextPlugin {
    Q_OBJECT
    // moc reads no headers, so it is told the interface by its name rather than by its macro.
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPlatformInputContextFactoryInterface.5.1" FILE
                          "ScriptedInputMethod.json")

public:
    QPlatformInputContext* create(const QString& key, const QStringList&) override
    {
        return key == "scripted" ? new pictureboard::ScriptedContext : nullptr;
    }
};

#include "ScriptedInputMethod.moc"
