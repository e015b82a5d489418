#include "acerto/core/writes/steps.h"

namespace acerto {

QString posicaoDe(ModoAcerto modo, Passo passo)
{
    switch (passo) {
    case Passo::ContrecQuit:
        return modo == ModoAcerto::Quitar ? QStringLiteral("pos1891")
               : modo == ModoAcerto::DeuPorConta ? QStringLiteral("pos930")
                                                 : QStringLiteral("pos1257");
    case Passo::Pagamento:
        return QStringLiteral("POS3716");
    case Passo::Cheque:
        return QStringLiteral("pos1990");
    case Passo::Restante:
        return QStringLiteral("pos1005");
    case Passo::NotasPg:
        return modo == ModoAcerto::Quitar ? QStringLiteral("pos2045")
               : modo == ModoAcerto::DeuPorConta ? QStringLiteral("pos1094")
                                                 : QStringLiteral("pos1586");
    case Passo::Parcela:
        return QStringLiteral("pos1671");
    case Passo::LancFunc:
        return QStringLiteral("pos2968");
    case Passo::MovDiaFu:
        return QStringLiteral("pos3028");
    case Passo::Exclusao:
        break;
    }
    return {};
}

AvisoDeFalha avisoDe(ModoAcerto modo, Passo passo, const QString &mensagem)
{
    const QString cr = QStringLiteral("\r");
    switch (modo) {
    case ModoAcerto::Quitar:
        switch (passo) {
        case Passo::ContrecQuit:
            return {{}, QStringLiteral("::: ERRO 016 :::"), QStringLiteral("Erro no QUITAR. Insert no CONTREC_QUIT") + cr + cr + mensagem};
        case Passo::Pagamento:
            return {{}, QStringLiteral("::: ERRO 016 :::"), QStringLiteral("Erro Forpgto. insert into FORPGTO") + cr + cr + mensagem};
        case Passo::NotasPg:
            return {{}, QStringLiteral("::: ERRO 017 :::"), QStringLiteral("Erro no QUITAR. Insert no NOTAS_PG") + cr + mensagem, true};
        case Passo::Exclusao:
            return {{}, QStringLiteral("::: ERRO 019 :::"), QStringLiteral("Erro no QUITAR. Delete no CONTREC")};
        case Passo::LancFunc:
        case Passo::MovDiaFu:
            return {{}, QStringLiteral("::: ERRO 003 :::"), QStringLiteral("Não foi possível Enviar p/ Caixa - Quitar."), true};
        default:
            return {};
        }
    case ModoAcerto::DeuPorConta:
        switch (passo) {
        case Passo::ContrecQuit:
            return {{}, QStringLiteral("::: ERRO 007 :::"), QStringLiteral("Erro no DEU POR CONTA. Insert no CONTREC_QUIT")};
        case Passo::Restante:
            return {QStringLiteral("Erro no DEU POR CONTA. Insert no contrec ") + mensagem, QStringLiteral("::: ERRO 008 :::"),
                    QStringLiteral("Erro no DEU POR CONTA. Insert no contrec") + cr + mensagem};
        case Passo::NotasPg:
            return {{}, QStringLiteral("::: ERRO 009 :::"), QStringLiteral("Erro no DEU POR CONTA. Insert no NOTAS_PG")};
        case Passo::Exclusao:
            return {{}, QStringLiteral("::: ERRO 011 :::"), QStringLiteral("Erro no DEU POR CONTA. Delete no CONTREC")};
        case Passo::LancFunc:
        case Passo::MovDiaFu:
            return {{}, QStringLiteral("::: ERRO 005 :::"), QStringLiteral("Não foi possível Enviar p/ Caixa - Deu por conta."),
                    true};
        default:
            return {};
        }
    case ModoAcerto::Financiar:
        switch (passo) {
        case Passo::ContrecQuit:
            return {QStringLiteral("Ocorreu o seguinte erro: ") + mensagem, QStringLiteral("::: ERRO 012 :::"),
                    QStringLiteral("Erro no FINANCIAR. Insert no CONTREC_QUIT")};
        case Passo::NotasPg:
            return {{}, QStringLiteral("::: ERRO 013 :::"), QStringLiteral("Erro no FINANCIAR. Insert no NOTAS_PG")};
        case Passo::Parcela:
            return {{}, QStringLiteral("::: ERRO 008 :::"), QStringLiteral("Erro no FINANCIAR. Insert no contrec - NO I") + cr + mensagem};
        case Passo::Exclusao:
            return {{}, QStringLiteral("::: ERRO 015 :::"), QStringLiteral("Erro no FINANCIAR. Delete no CONTREC")};
        default:
            return {};
        }
    }
    return {};
}

}  // namespace acerto
