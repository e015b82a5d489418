#pragma once
// A PIX charge flow of DAV or Acerto against a fake provider on loopback,
// in a temporary install root with its pix.ini and secrets file, with
// scripted dialogs and short poll times.

#include "shared/ui/pix/fluxopix.h"
#include "tests/platform/pix/fake_psp.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_root.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class PixFlowTest : public ::testing::Test {
protected:
    PixFlowTest();

    // A new provider with `options`, configured as index `indice` in pix.ini
    // and in `config`.
    void usePsp(const FakePsp::Options &options, int indice = 1);
    // A new form's flow; `fechamentos` counts its fechar() signals.
    std::unique_ptr<shared::FluxoPagamentoPix> novoFluxo(shared::ProgramaPix programa = shared::ProgramaPix::Dav);
    // Processes events until `condition` holds (false after `ms`).
    static bool esperar(const std::function<bool()> &condition, int ms = 15000);
    // The flow is idle and polls, or ended.
    static bool parado(const shared::FluxoPagamentoPix &fluxo);

    TempGolmRoot root;
    ScopedScriptedDialogs dialogs;
    std::unique_ptr<FakePsp> psp;
    shared::ConfigPix config;
    shared::UltimaCobrancaPix ultima;
    QStringList erros;  // what went to the general error handler
    int fechamentos = 0;
};
