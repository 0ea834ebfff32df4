#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

namespace tessaly {

// A push button on a page at a fixed place, named so that tests and tool tips find it.
inline QPushButton* placeButton(QWidget* page, const QString& objectName, const QString& caption,
                                const QRect& box)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(objectName);
    button->setGeometry(box);
    return button;
}

}  // namespace tessaly
