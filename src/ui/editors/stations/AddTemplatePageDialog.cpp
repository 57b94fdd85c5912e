/*
 * Shows a sample of each page type as a picture and turns the user's choice into that type's
 * meta-object. The samples belong to a private template under a private root, so building the
 * previews adds nothing to the configuration being edited. Entries in the list and in m_samples
 * share their indexes, which is how a selected entry leads back to its type. The Add button is
 * enabled only while a type is set.
 */
#include "ui/editors/stations/AddTemplatePageDialog.h"

#include "config/root/Morv.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/ButtonPage2.h"
#include "config/stations/touch/ButtonPage4.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/ButtonPage8.h"
#include "config/stations/touch/ButtonPageFasWidget.h"
#include "config/stations/touch/ButtonPageIntercomMonitor.h"
#include "config/stations/touch/IconPanelPage.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "ui/editors/stations/TouchPagePainter.h"

#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace Controls::MicTemplates {

namespace Touch = ConfigurationObjects::MicTemplates::Touch;

namespace {

// Pixel lengths of a sample's long and short sides; the template's orientation decides which one
// is the width.
constexpr int SampleLong = 200;
constexpr int SampleShort = 120;

} // namespace

AddTemplatePageDialog::AddTemplatePageDialog(Template& edited, QWidget* parent)
    : Platform::ContentDialog(parent), m_previewRoot(std::make_shared<ConfigurationObjects::Morv>())
{
    setObjectName(QStringLiteral("Me"));
    SetTitle(tr("Add Template Page"));
    SetPrimaryButtonText(tr("Add"));
    SetSecondaryButtonText(tr("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);

    m_template = std::make_shared<Template>(m_previewRoot.get());
    // Set before the samples are made, so that pages built on this template find its orientation
    // already in place.
    m_template->SetIsHorizontal(edited.IsHorizontal());
    auto* owner = m_template.get();
    m_samples = {Touch::TouchMicTemplatePage::New<Touch::ButtonPage2>(owner),
                 Touch::TouchMicTemplatePage::New<Touch::ButtonPage4>(owner),
                 Touch::TouchMicTemplatePage::New<Touch::ButtonPage8>(owner),
                 Touch::TouchMicTemplatePage::New<Touch::ButtonPage16>(owner),
                 Touch::TouchMicTemplatePage::New<Touch::IconPanelPage>(owner),
                 Touch::TouchMicTemplatePage::New<Touch::ButtonPage4ZoneGroupPicker>(owner),
                 Touch::TouchMicTemplatePage::New<Touch::ButtonPageIntercomMonitor>(owner),
                 Touch::TouchMicTemplatePage::New<Touch::ButtonPageFasWidget>(owner)};
    // The look of the edited template is copied before any sample is rendered, because the painter
    // is given this private template and not the edited one.
    m_template->SetHorizontalBackgroundImageBytes(edited.HorizontalBackgroundImageBytes());
    m_template->SetVerticalBackgroundImageBytes(edited.VerticalBackgroundImageBytes());
    m_template->SetBackgroundColor(edited.BackgroundColor());
    m_template->SetHeaderTextColor(edited.HeaderTextColor());
    m_template->SetHeaderBackgroundColor(edited.HeaderBackgroundColor());
    m_template->SetName(edited.Name());
    m_template->SetIsHorizontal(edited.IsHorizontal());

    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(ContentArea());
    m_list->setObjectName(QStringLiteral("CmbType"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setWrapping(true);
    m_list->setSpacing(8);
    const QSize sample = m_template->IsHorizontal() ? QSize(SampleLong, SampleShort) : QSize(SampleShort, SampleLong);
    m_list->setIconSize(sample);
    // The extra space leaves room for the page name under the picture. A horizontal template has
    // 200 x 120 samples in 264 x 156 cells, a vertical one 120 x 200 samples in 184 x 236 cells.
    const QSize cell(sample.width() + 64, sample.height() + 36);
    m_list->setGridSize(cell);
    for (const auto& page : std::as_const(m_samples)) {
        auto* entry = new QListWidgetItem(QIcon(QPixmap::fromImage(TouchPagePainter::Render(sample, *m_template, *page))),
                                          page->FriendlyName(), m_list);
        entry->setTextAlignment(Qt::AlignHCenter);
    }
    layout->addWidget(m_list);
    // Room for the eight samples in two rows of four.
    const int columns = 4;
    const int rows = 2;
    // For a horizontal template this gives 4 * 264 + 24 = 1080 by 2 * 156 + 24 = 336 pixels.
    m_list->setMinimumSize(columns * cell.width() + 24, rows * cell.height() + 24);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &AddTemplatePageDialog::cmbType_SelectionChanged);
    // Nothing is selected at first, so Add stays disabled until the selection handler sets a type.
    SetIsPrimaryButtonEnabled(false);
}

AddTemplatePageDialog::~AddTemplatePageDialog() = default;

void AddTemplatePageDialog::SetPageType(const QMetaObject* value)
{
    // The type and the button change together here; null means no choice and disables Add.
    m_pageType = value;
    SetIsPrimaryButtonEnabled(m_pageType != nullptr);
}

void AddTemplatePageDialog::cmbType_SelectionChanged()
{
    const int row = m_list->currentRow();
    const auto selected = m_list->selectedItems();
    // The selection is tested as well as the current row, because a list can keep a current row
    // after its selection has been cleared.
    if (selected.isEmpty() || row < 0 || row >= m_samples.size()) {
        SetPageType(nullptr);
        return;
    }
    // metaObject() is virtual, so it names the sample's own page class although the list holds
    // base pointers. It is static data of that class and outlives the samples.
    SetPageType(m_samples.at(m_list->row(selected.first()))->metaObject());
}

} // namespace Controls::MicTemplates

#include "moc_AddTemplatePageDialog.cpp"
