// One step of dragging a control on a canvas that holds 500 controls: the
// mouse-move event, the live widget move and the repaint request it causes
// (the design itself changes only at the release).

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "GuiFixture.h"
#include "OffscreenHome.h"
#include "canvas/DesignCanvas.h"
#include "panel/Toolbox.h"

class DragBench : public QObject {
    Q_OBJECT
private slots:
    void dragStepAmongFiveHundredControls_data() {
        QTest::addColumn<bool>("paint");
        QTest::newRow("event and repaint request") << false;
        QTest::newRow("event and the repaint itself") << true;
    }

    void dragStepAmongFiveHundredControls() {
        QFETCH(bool, paint);
        GuiFixture fixture;
        zrn::Design design = fixture.document().design();
        design.controls.clear();
        for (int i = 0; i < 500; ++i) {
            const auto kind = static_cast<zrn::ControlKind>(i % zrn::kControlKindCount);
            const int index = i / zrn::kControlKindCount + 1;
            zrn::PlacedControl control{kind, index, float(i % 25) * 300, float(i / 25) * 200, 900, 300, "C"};
            design.controls.push_back(control);
        }
        fixture.document().load(std::move(design));
        QApplication::processEvents();
        QWidget* widget = fixture.canvas().widgetFor({zrn::ControlKind::Button, 1});
        const QPoint origin = widget->mapToGlobal(QPoint(5, 5));
        Mouse::press(widget, {5, 5});
        Mouse::moveHeld(widget, {25, 5});  // past the drag distance: moving now
        int step = 0;
        QBENCHMARK {
            ++step;
            const QPoint global = origin + QPoint(20 + step % 40, step % 30);
            const QPoint local = global - widget->mapToGlobal(QPoint(0, 0));
            QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
            if (paint) QApplication::processEvents();
        }
        Mouse::release(widget, {25, 5});
        // Only the release wrote the design: one step.
        QCOMPARE(fixture.document().undoStack().count(), 1);
    }
};

int main(int argc, char** argv) {
    const OffscreenHome home;
    QApplication application(argc, argv);
    OffscreenHome::nameApplication();
    DragBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "DragBench.moc"
