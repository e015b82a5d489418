#include "tests/escriba/support/escribawindow.h"

EscribaWindowTest::EscribaWindowTest(SintegraSchema schema)
    : EscribaTest(schema), previousFactories_(escriba::dialogFactories())
{
    const auto recorder = [this](const char *name) {
        return [this, name](escriba::TPrinc &) { opened << QString::fromLatin1(name); };
    };
    escriba::dialogFactories() = {recorder("FrSintegr"), recorder("FrManuRes"), recorder("FrConsPDV"),
                                  recorder("FRZerarImportacao"), recorder("FrProcessTXT")};
}

EscribaWindowTest::~EscribaWindowTest()
{
    window.reset();
    escriba::dialogFactories() = previousFactories_;
}

escriba::TPrinc &EscribaWindowTest::start()
{
    connect();
    window = std::make_unique<escriba::TPrinc>(dm);
    window->show();
    return *window;
}
