#include "escriba/ui/widgets/datefield.h"

#include "shared/ui/forms.h"

#include <QLineEdit>

namespace escriba {

QLineEdit *dateField(QWidget *parent, const QRect &geometry)
{
    QLineEdit *field = shared::ui::edit(parent, geometry);
    field->setInputMask(QStringLiteral("99/99/9999; "));
    return field;
}

}  // namespace escriba
