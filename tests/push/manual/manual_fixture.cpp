#include "tests/push/manual/manual_fixture.h"

#include "platform/text/codepage.h"
#include "push/core/transport/endpoints.h"
#include "push/ui/mainwindow/pages/api.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>

bool ManualTest::push()
{
    window->TSApi->BTEnciarAPI->click();
    return processUntil([&] { return lista.Count() == 0 && window->TSApi->BTEnciarAPI->isEnabled(); });
}

bool ManualTest::endStepRan() const
{
    return !window->trayAnimating() && window->TrayIcon1->isVisible() && window->TSApi->BTEnciarAPI->isEnabled();
}

QStringList ManualTest::progress() const
{
    QStringList lines;
    const QListWidget *list = window->TSApi->ListBox1;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

QStringList ManualTest::memo() const
{
    return window->TSApi->Memo1->toPlainText().split(u'\n');
}

QStringList ManualTest::agentLog() const
{
    return text::fromWin1252(root.readFile(QStringLiteral("Logs/agente.log"))).split(QStringLiteral("\r\n"));
}

QStringList ManualTest::endpointsSince(qsizetype from) const
{
    return endpointsPosted().mid(from);
}

QString named(const push::Endpoint &endpoint)
{
    return push::endpointName(endpoint);
}
