/*
 * Draws the pictures used by the mystery exercise with QPainter, at the model's field size. They
 * are a plain grey field, the same grey with a large question mark, the stimulus over that grey,
 * and a copy of a field with the guessed circle and a caption band.
 */
#include "MysteryPictures.h"

#include "Model.h"
#include "MysteryGuess.h"
#include "StimulusPicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace tessaly {

namespace {

// Half way between the OFF red and the ON green in brightness, and neither of them.
const QColor NeutralGrey(128, 128, 128);

}  // namespace

QImage neutralField()
{
    QImage field(Model::FieldWidth, Model::FieldHeight, QImage::Format_BGR888);
    field.fill(NeutralGrey);
    return field;
}

QImage hiddenFieldPicture()
{
    QImage picture = neutralField();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    // Half the field's height, so the question mark fills the middle; lighter(150) draws it 50%
    // brighter than the grey.
    font.setPixelSize(Model::FieldHeight / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(NeutralGrey.lighter(150));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

QImage hiddenStimulusPicture(const ModelState& state)
{
    QImage picture(Model::FieldWidth, Model::FieldHeight, QImage::Format_BGR888);
    // The grey field is passed as the background, so no colour of the hidden field reaches this
    // picture.
    drawStimulusPicture(picture, neutralField(), state);
    return picture;
}

QImage fieldWithGuess(const QImage& field, const MysteryGuess& guess)
{
    // A deep copy, so painting the circle leaves the caller's image untouched.
    QImage picture = field.copy();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(Model::FieldWidth / 2.0, Model::FieldHeight / 2.0);
    // White with a black dash between: visible on the green, the red and the black.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(centre, guess.radius, guess.radius);
    painter.setPen(QPen(Qt::white, 3, Qt::DashLine));
    painter.drawEllipse(centre, guess.radius, guess.radius);

    // arg(double) prints the radius in its shortest form: 120 as "120" and 12.5 as "12.5".
    const QString label
        = QCoreApplication::translate("MysteryPictures", "Your guess: radius %1, %2 centre")
              .arg(guess.radius)
              .arg(guess.onCentre ? QCoreApplication::translate("MysteryPictures", "ON")
                                  : QCoreApplication::translate("MysteryPictures", "OFF"));
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    // A 30-pixel band along the bottom, black at alpha 160 of 255, so the white text reads over
    // any field colour.
    const QRectF box(0, Model::FieldHeight - 30, Model::FieldWidth, 30);
    painter.fillRect(box, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label);
    return picture;
}

}  // namespace tessaly
