#include "dav/core/sale/quantityprice.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/program/sale.h"
#include "dav/core/sale/itementry.h"
#include "dav/core/sale/itemgrid.h"
#include "dav/core/sale/stockrelease.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"

namespace dav {

namespace {

// The quantity field as a number text: an empty field is 0, a "." the decimal comma.
QString quantityText(const QString &quantidade)
{
    return quantidade.trimmed().isEmpty() ? QStringLiteral("0") : QString(quantidade).replace(u'.', u',');
}

}  // namespace

QString dialogPriceText(const QString &text)
{
    QString normalised = text;
    if (normalised.size() < 8) return normalised.replace(u'.', u',');
    return normalised.remove(u'.');
}

DialogPrice checkDialogPrice(TDM_NEW &dm, const QString &codigo, const QString &priceText,
                             const QString &quantidade, const QString &codCliente)
{
    DialogPrice checked;
    vPrecoPromocao = Buscar_Result_Parametro(dm, QStringLiteral("PRECOPROMOCAO_DAV"), codigo);
    if (vPrecoPromocao.isEmpty()) vPrecoPromocao = QStringLiteral("0");
    checked.priceText = dialogPriceText(priceText);
    const QString quantity = quantityText(quantidade);
    vPrecoTabela = money2(BuscarPV(dm, codigo, quantity));
    const TypedPrice judged = judgeTypedPrice(
        dm, codigo, text::StrToCurr(vPrecoTabela), text::StrToCurr(checked.priceText), quantity, QString(codCliente),
        [] {
            dialogs::messageBox(QStringLiteral("Desconto maior que permitido"), QStringLiteral("Alerta"),
                                dialogs::Icon::Error);
        });
    switch (judged.outcome) {
    case TypedPrice::Outcome::NotLowered: break;
    case TypedPrice::Outcome::Promotion:
        checked.outcome = DialogPrice::Outcome::Promotion;
        checked.priceText = money2(judged.promotion);
        break;
    case TypedPrice::Outcome::Release: checked.outcome = DialogPrice::Outcome::Release; break;
    case TypedPrice::Outcome::Accepted:
        checked.priceText = grouped3(
            dm.VerParamConfTela(QStringLiteral("COLOC_PERC_DESC")) == QLatin1String("NAO") ? vPrecoDigitado : judged.lista);
        break;
    }
    return checked;
}

DialogRelease releaseDialogPrice(TDM_NEW &dm, const QString &codigo, const QString &typed,
                                 const QString &quantidade, const QString &priceText)
{
    DialogRelease release;
    const QString quantity = quantityText(quantidade);
    if (typed.trimmed().isEmpty()) {
        release.priceText = money2(BuscarPV(dm, codigo, quantity));
        vPrecoTabela = vPrecoPromocao = release.priceText;
        return release;
    }
    if (!releasePasswordMatches(dm, typed)) {
        dialogs::messageDlg(QStringLiteral("Senha não Confere. Verifique!"), dialogs::DlgType::Warning,
                            dialogs::Button::Ok);
        release.outcome = DialogRelease::Outcome::Refused;
        release.priceText = refusedReleasePrice(dm, codigo);
        return release;
    }
    release.outcome = DialogRelease::Outcome::Released;
    release.priceText = priceText;
    vQtdeItem = text::StrToCurr(quantity);
    vPrecoItem = cellAmount(priceText);
    vTotalItem = vQtdeItem * vPrecoItem;
    return release;
}

PriceDialogValues::PriceDialogValues()
    : precoTabela_(vPrecoTabela),
      precoPromocao_(vPrecoPromocao),
      dataIniPromocao_(vDataIniPromocao),
      dataFimPromocao_(vDataFimPromocao),
      produtoPesado_(vProdutoPesado),
      promocaoAplicada_(vPromocaoAplicada),
      precoDigitado_(vPrecoDigitado),
      descontoValor_(vDescontoValor),
      descontoPerc_(vDescontoPerc),
      descPermitido_(vDescPermitido),
      qtdeItem_(vQtdeItem),
      precoItem_(vPrecoItem),
      totalItem_(vTotalItem),
      descontoCliente_(vDescontoCliente),
      precoUnitario_(vPrecoUnitario)
{
}

void PriceDialogValues::restore() const
{
    vPrecoTabela = precoTabela_;
    vPrecoPromocao = precoPromocao_;
    vDataIniPromocao = dataIniPromocao_;
    vDataFimPromocao = dataFimPromocao_;
    vProdutoPesado = produtoPesado_;
    vPromocaoAplicada = promocaoAplicada_;
    vPrecoDigitado = precoDigitado_;
    vDescontoValor = descontoValor_;
    vDescontoPerc = descontoPerc_;
    vDescPermitido = descPermitido_;
    vQtdeItem = qtdeItem_;
    vPrecoItem = precoItem_;
    vTotalItem = totalItem_;
    vDescontoCliente = descontoCliente_;
    vPrecoUnitario = precoUnitario_;
}

}  // namespace dav
