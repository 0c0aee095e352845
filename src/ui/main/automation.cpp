/*
 * Runs a line-based command server on a local socket so end-to-end tests can drive the app. Each
 * connection gets its own coroutine that reads a line, passes it to run and writes back a one-line
 * answer, so commands on one socket run strictly in order. run splits the line and waits for the
 * screen stack to stop moving. It then handles a route, text, grab or drop command directly, or
 * polls for a visible item of the given object name before clicking, typing into or reading it. A
 * single deadline, started when the line arrives, bounds all waiting for that command.
 */
#include "automation.h"

#include "main/navigator.h"
#include "main/service_registry.h"
#include "utils/guard.h"

#include <QCoreApplication>
#include <QCoroLocalSocket>
#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

using namespace std::chrono_literals;

namespace {
// One deadline per command covers both the wait for a settled stack and the command's own wait.
constexpr auto waitLimit = 30s;

// Breadth-first: the root comes first, then items by depth. When several items share an object
// name, findVisible returns the shallowest one.
QList<QQuickItem *> allItems(QQuickItem *root)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending { root };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        found << item;
        pending << item->childItems();
    }
    return found;
}

// Visible on screen: the item and all its ancestors are visible and not transparent.
bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.0)
            return false;
    }
    // A zero-sized item can't be seen or clicked, so it counts as hidden even if every ancestor is
    // visible.
    return item->width() > 0 && item->height() > 0;
}

// Only these three names are accepted; any other name makes the key command answer "unknown key".
std::optional<Qt::Key> keyNamed(QStringView name)
{
    if (name == u"Return")
        return Qt::Key_Return;
    if (name == u"Escape")
        return Qt::Key_Escape;
    if (name == u"Tab")
        return Qt::Key_Tab;
    return std::nullopt;
}

QByteArray ok(const QString &value = {})
{
    // For example, ok() answers "ok" and ok("Send") answers "ok Send". An empty value gives plain
    // "ok".
    return value.isEmpty() ? QByteArrayLiteral("ok") : "ok " + value.toUtf8();
}

QByteArray error(const QString &why)
{
    return "error " + why.toUtf8();
}
} // namespace

Automation::Automation(QQmlApplicationEngine &engine, const QString &socketPath)
    : m_engine(engine)
{
    // An existing socket file at the path would make listen fail, so it is removed first.
    QLocalServer::removeServer(socketPath);
    // A failed listen only warns; the app runs on without automation.
    if (!m_server.listen(socketPath))
        qWarning("automation: cannot listen at %s", qPrintable(socketPath));
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // Takes every pending connection, since one signal may stand for several.
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            Guard::spawn(serve(socket));
    });
}

Automation::~Automation() = default;

void Automation::installFromEnvironment(QQmlApplicationEngine &engine)
{
    const QString path = qEnvironmentVariable("ORVANTA_AUTOMATION");
    if (path.isEmpty())
        return;
    new Automation(engine, path); // lives as long as the application
}

QQuickWindow *Automation::window() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

QQuickItem *Automation::findVisible(const QString &name) const
{
    QQuickWindow *shown = window();
    if (!shown)
        return nullptr;
    for (QQuickItem *item : allItems(shown->contentItem())) {
        if (item->objectName() == name && isShown(item))
            return item;
    }
    return nullptr;
}

QString Automation::anyVisibleText(const QString &text) const
{
    QQuickWindow *shown = window();
    if (!shown)
        return {};
    for (QQuickItem *item : allItems(shown->contentItem())) {
        const QVariant value = item->property("text");
        if (value.isValid() && value.toString() == text && isShown(item))
            return text;
    }
    return {};
}

bool Automation::stackSettled() const
{
    QQuickWindow *shown = window();
    auto *stack = shown ? shown->findChild<QQuickItem *>(QStringLiteral("screenStack")) : nullptr;
    // A missing stack counts as unsettled. Until the stack exists, each command spends its whole
    // deadline in the settle wait and then carries on.
    return stack && !stack->property("busy").toBool();
}

void Automation::clickItem(QQuickItem *item)
{
    // Both events use the item's centre in scene coordinates, which are the window's own
    // coordinates.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window()->mapToGlobal(centre);
    QMouseEvent press(
        QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The events go synchronously to the window, so Qt Quick delivers them to whatever item is
    // topmost at that point, which may not be this item.
    QCoreApplication::sendEvent(window(), &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &release);
}

QCoro::Task<> Automation::serve(QLocalSocket *socket)
{
    // Parenting the socket to the hook ties the socket's lifetime to it.
    socket->setParent(this);
    while (socket->state() == QLocalSocket::ConnectedState) {
        if (!socket->canReadLine()) {
            // With no complete line buffered, waits for more data without a timeout, then checks
            // again.
            co_await qCoro(socket).waitForReadyRead(-1);
            continue;
        }
        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
        if (line.isEmpty())
            continue;
        // The next line is not read until this answer is written, so a long wait holds up only
        // this connection.
        const QByteArray answer = co_await run(line);
        socket->write(answer + '\n');
        socket->flush();
    }
    socket->deleteLater();
}

QCoro::Task<QByteArray> Automation::run(QString line)
{
    // Example: "type field hello world" gives command "type", rest "field hello world", name
    // "field" and argument "hello world". wait-text, wait-route, grab and drop use rest whole.
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    const QString name = rest.section(QLatin1Char(' '), 0, 0);
    const QString argument = rest.section(QLatin1Char(' '), 1);
    const QDeadlineTimer deadline(waitLimit);

    // Every command first waits for the screens to stand still and for its item.
    while (!stackSettled() && !deadline.hasExpired())
        co_await QCoro::sleepFor(50ms);

    if (command == QLatin1String("wait-route")) {
        auto &navigator = ServiceRegistry::find<Navigator>();
        // Both the route and a settled stack are required, so a route whose transition is still
        // running doesn't count yet.
        while (navigator.currentRoute() != rest || !stackSettled()) {
            if (deadline.hasExpired())
                co_return error(QStringLiteral("route is ") + navigator.currentRoute());
            co_await QCoro::sleepFor(100ms);
        }
        co_return ok();
    }
    if (command == QLatin1String("wait-text")) {
        while (anyVisibleText(rest).isEmpty()) {
            if (deadline.hasExpired())
                co_return error(QStringLiteral("no visible text ") + rest);
            co_await QCoro::sleepFor(100ms);
        }
        co_return ok();
    }
    if (command == QLatin1String("wait-gone")) {
        // Answers at once when nothing of that name is visible, including names that never
        // existed.
        while (findVisible(name)) {
            if (deadline.hasExpired())
                co_return error(name + QStringLiteral(" still shown"));
            co_await QCoro::sleepFor(100ms);
        }
        co_return ok();
    }
    // The window as it stands, to see what a failed step met.
    if (command == QLatin1String("grab")) {
        QQuickWindow *shown = window();
        // QImage::save picks the image format from the file suffix of rest.
        if (!shown || !shown->grabWindow().save(rest))
            co_return error(QStringLiteral("cannot grab the window into ") + rest);
        co_return ok();
    }
    if (command == QLatin1String("drop")) {
        QObject *select = window() ? window()->findChild<QObject *>(QStringLiteral("selectState")) : nullptr;
        if (!select)
            co_return error(QStringLiteral("no select screen"));
        QList<QUrl> urls;
        // Paths are separated by spaces; empty pieces from doubled spaces are skipped.
        for (const QString &path : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            urls << QUrl::fromLocalFile(path);
        // The same call the window's drop area makes.
        QMetaObject::invokeMethod(select, "dropVideo", Q_ARG(QList<QUrl>, urls));
        co_return ok();
    }

    // All remaining commands need a visible item of that name, polled every 100 ms until the
    // deadline. So "foo x" with no item x answers "no visible x" rather than "unknown command
    // foo".
    QQuickItem *item = findVisible(name);
    while (!item) {
        if (deadline.hasExpired())
            co_return error(QStringLiteral("no visible ") + name);
        co_await QCoro::sleepFor(100ms);
        item = findVisible(name);
    }
    if (command == QLatin1String("click")) {
        clickItem(item);
        co_return ok();
    }
    if (command == QLatin1String("wait"))
        co_return ok();
    if (command == QLatin1String("text"))
        co_return ok(item->property("text").toString());
    if (command == QLatin1String("type") || command == QLatin1String("key")) {
        // The item gets focus first, so the key events sent to the window reach it.
        item->forceActiveFocus(Qt::OtherFocusReason);
        if (command == QLatin1String("key")) {
            const auto key = keyNamed(argument);
            if (!key)
                co_return error(QStringLiteral("unknown key ") + argument);
            QKeyEvent press(QEvent::KeyPress, *key, Qt::NoModifier);
            QCoreApplication::sendEvent(window(), &press);
            QKeyEvent release(QEvent::KeyRelease, *key, Qt::NoModifier);
            QCoreApplication::sendEvent(window(), &release);
            co_return ok();
        }
        for (const QChar c : argument) {
            // Each character becomes a press and a release with key code 0 that carry only its
            // text; "ab" sends four events.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window(), &release);
        }
        co_return ok();
    }
    co_return error(QStringLiteral("unknown command ") + command);
}
