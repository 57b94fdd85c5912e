/*
 * Builds a dialog around a three-column grid of a template's text entries, of which only the last
 * column can be edited. The constructor sets up the grid once, and SetEditTemplate then supplies
 * the rows and the title.
 */
#include "ui/editors/stations/MicM33TemplateTextEditor.h"

#include "config/stations/MicM33Template.h"
#include "config/stations/MicM33TextTableEntry.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace Controls::MicTemplates {

MicM33TemplateTextEditor::MicM33TemplateTextEditor(QWidget* parent) : Platform::ContentDialog(parent)
{
    setObjectName(QStringLiteral("MicM33TemplateTextEditor"));
    SetCloseButtonText(tr("Close"));
    SetDefaultButton(Platform::ContentDialogButton::Close);
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new GUI::DataGrid::QivDataGrid(ContentArea());
    m_grid->setObjectName(QStringLiteral("GrdTemplateTextEntries"));
    auto number = std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Number"), QStringLiteral("ID"));
    // Set before the column is moved into the grid, because the local pointer is empty afterwards.
    number->IsReadOnly = true;
    m_grid->AddColumn(std::move(number));
    auto standard = std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Default Text"), QStringLiteral("DefaultText"));
    standard->IsReadOnly = true;
    m_grid->AddColumn(std::move(standard));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Text"), QStringLiteral("Text")));
    // The last column is Text, so the one being typed in gets the spare width.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid);
    resize(560, 600);
}

MicM33TemplateTextEditor::~MicM33TemplateTextEditor() = default;

void MicM33TemplateTextEditor::SetEditTemplate(const TemplatePtr& value)
{
    m_template = value;
    if (!m_template)
        return;
    // Columns stay as built; only the row source changes, so one dialog can show several templates
    // in turn.
    m_grid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(m_template, m_template->TextTableEntries()));
    SetTitle(QStringLiteral("Text Entries (") + m_template->DisplayString() + QStringLiteral(")"));
}

} // namespace Controls::MicTemplates

#include "moc_MicM33TemplateTextEditor.cpp"
