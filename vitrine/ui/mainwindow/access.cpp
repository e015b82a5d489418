// The restricted-access panel and the hidden MySQL connection test.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/core/accesscode.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/program/settings.h"
#include "vitrine/ui/mainwindow/pages/configpage.h"

#include <QLineEdit>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace vitrine {

namespace {

// The class of a failure, as its box names it ("vitrine::MySqlError").
QString className(const std::exception &e)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : typeid(e).name());
}

}  // namespace

void TFormPrincipal::ButtonAcessoRestritoClick()
{
    const QString typed = EditAcessoRestrito->text();
    EditAcessoRestrito->clear();
    if (!shared::AccessCode(kSecretsSection, kAccessCodeKey).matches(typed)) return;
    setTabVisivel(TabSheetConfig, true);
    setPaginaAtual(TabSheetConfig);
}

void TFormPrincipal::Button3Click()
{
    try {
        web_.conectarTeste(mySqlTestSettings());
        dialogs::showMessage(QStringLiteral("Conexão realizada com sucesso!"));
    } catch (const std::exception &e) {
        dialogs::showMessage(QStringLiteral("Exception class name = ") + className(e));
        dialogs::showMessage(QStringLiteral("Exception message = ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace vitrine
