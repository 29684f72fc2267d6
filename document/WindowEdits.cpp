#include "WindowEdits.h"

#include "DesignDocument.h"
#include "model/ControlNames.h"
#include "model/DesignEdits.h"

namespace WindowEdits {

namespace {

QString menuName(Menu menu) { return menu == Menu::Bar ? QStringLiteral("Menu Bar") : QStringLiteral("Popup Menu"); }

bool storeLines(DesignDocument& document, const QString& text, Menu menu, std::vector<std::string> lines) {
    return document.edit(
        text,
        [menu, &lines](zrn::Design& design) {
            if (menu == Menu::Bar)
                zrn::storeMenuBar(design, std::move(lines));
            else
                zrn::storePopupMenu(design, std::move(lines));
            return true;
        },
        DesignChange::all());
}

}  // namespace

bool resize(DesignDocument& document, float width, float height) {
    return document.edit(
        QStringLiteral("Resize Window"),
        [width, height](zrn::Design& design) {
            zrn::setCanvasSize(design, width, height);
            return true;
        },
        DesignChange::ofWindow());
}

bool setCaption(DesignDocument& document, const std::string& text) {
    return document.edit(
        QStringLiteral("Edit Text of Window"),
        [&text](zrn::Design& design) { return zrn::setCaption(design, std::nullopt, text); }, DesignChange::ofWindow(),
        std::nullopt, EditMerge::Caption);
}

bool setHandle(DesignDocument& document, const std::string& handle) {
    return document.edit(
        QStringLiteral("Change Window Handle"),
        [&handle](zrn::Design& design) { return zrn::setWindowHandle(design, handle); }, DesignChange::ofWindow());
}

bool setType(DesignDocument& document, const std::string& type) {
    return document.edit(
        QStringLiteral("Change Window Type"),
        [&type](zrn::Design& design) {
            zrn::setWindowType(design, type);
            return true;
        },
        DesignChange::ofWindow());
}

bool setFont(DesignDocument& document, const std::string& fontName) {
    return document.edit(
        QStringLiteral("Change Font"),
        [&fontName](zrn::Design& design) {
            zrn::setFontName(design, fontName);
            return true;
        },
        DesignChange::ofWindow());
}

bool setForegroundColor(DesignDocument& document, std::int32_t color) {
    return document.edit(
        QStringLiteral("Change Foreground Color"),
        [color](zrn::Design& design) {
            zrn::setForegroundColor(design, color);
            return true;
        },
        DesignChange::all());
}

bool storeMenu(DesignDocument& document, Menu menu, std::vector<std::string> lines) {
    return storeLines(document, QStringLiteral("Edit ") + menuName(menu), menu, std::move(lines));
}

bool deleteMenu(DesignDocument& document, Menu menu) {
    return storeLines(document, QStringLiteral("Delete ") + menuName(menu), menu, {});
}

}  // namespace WindowEdits
