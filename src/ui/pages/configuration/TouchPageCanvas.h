#pragma once
// The page designer's drawing surface on the touch-screen tab of the templates page: the selected
// page of the selected touch template, drawn by the touch-page painter at a fixed scale, with the
// object being edited outlined. A press on an object reports it (the page makes it the template's
// CurrentlyEditingObject). The object under a point is a plain function of the layout. UI thread.

#include "config/Forward.h"

#include <QWidget>

#include <memory>

namespace Views::Configuration {

class TouchPageCanvas : public QWidget {
    Q_OBJECT

public:
    using TemplatePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>;
    using PagePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage>;
    using ObjectPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject>;

    /// Screen pixels per panel pixel.
    static constexpr double Scale = 0.75;

    explicit TouchPageCanvas(QWidget* parent = nullptr);
    ~TouchPageCanvas() override;

    /// Shows `page` of `owner`; none of either shows an empty surface.
    void Show(TemplatePtr owner, PagePtr page);
    const PagePtr& Page() const { return m_page; }
    /// The panel's rectangle on the widget.
    QRect Target() const;
    /// The object of `page` drawn under `point` (widget pixels), the last drawn first.
    static ObjectPtr ObjectAt(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate& owner,
                              ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage& page, const QRect& target,
                              const QPoint& point);
    /// The page at Scale; a canvas given less room shows it smaller, down to half that size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ObjectPressed(const ObjectPtr& object);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double shownScale() const;
    TemplatePtr m_owner;
    PagePtr m_page;
};

} // namespace Views::Configuration
