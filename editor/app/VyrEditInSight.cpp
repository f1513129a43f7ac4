#include "editor/app/VyrEditInSight.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/notebook.h>

#include <algorithm>

#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditInSight")

namespace {

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Holds(const Area& inner) const {
    return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width && inner.y + inner.height <= y + height;
  }
};

std::string Name(const wxWindow& window) {
  return wxString(window.GetClassInfo()->GetClassName()).utf8_string() + " \"" + window.GetLabel().utf8_string() +
         "\"";
}

class Looker {
 public:
  explicit Looker(wxDialog& dialog) : top_(dialog.GetHandle()) {
    // The dialog with its window frame, on its screen.
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gtk_widget_get_window(top_), &frame);
    frameWidth_ = frame.width;
    const wxRect screen = wxDisplay(&dialog).GetGeometry();
    screenWidth_ = screen.width;
    if (!Area{screen.x, screen.y, screen.width, screen.height}.Holds(Area{frame.x, frame.y, frame.width, frame.height})) {
      sight.unseen.push_back(utilFormat("the dialog at %d,%d, %d x %d, off the screen of %d x %d", frame.x, frame.y,
                                        frame.width, frame.height, screen.width, screen.height));
    }
    std::vector<Area> around{Place(top_)};
    Walk(dialog, around, "");
  }

  VyrEditSight sight;

 private:
  // Where the toolkit has put the widget, in the dialog's coordinates.
  Area Place(GtkWidget* widget) const {
    Area area;
    gtk_widget_translate_coordinates(widget, top_, 0, 0, &area.x, &area.y);
    area.width = gtk_widget_get_allocated_width(widget);
    area.height = gtk_widget_get_allocated_height(widget);
    return area;
  }

  // The window's shown children, each whole within every window around
  // it, and theirs in turn; each page of a notebook.
  void Walk(wxWindow& window, std::vector<Area>& around, const std::string& where) {
    for (wxWindow* child : window.GetChildren()) {
      if (!child->IsShown() || child->IsTopLevel()) continue;
      GtkWidget* widget = child->GetHandle();
      // A page behind another is looked at when it is brought to the front.
      if (widget == nullptr || !gtk_widget_get_mapped(widget)) continue;
      const Area area = Place(widget);
      if (!std::all_of(around.begin(), around.end(), [&area](const Area& outer) { return outer.Holds(area); })) {
        sight.unseen.push_back(where + Name(*child));
      }
      around.push_back(area);
      if (wxNotebook* notebook = dynamic_cast<wxNotebook*>(child)) {
        Pages(*notebook, around, where);
      } else {
        Walk(*child, around, where);
      }
      around.pop_back();
    }
  }

  void Pages(wxNotebook& notebook, std::vector<Area>& around, const std::string& where) {
    const int front = notebook.GetSelection();
    // The titles hidden with any page at the front, each said once.
    std::vector<bool> hidden(notebook.GetPageCount(), false);
    int needed = 0;
    int room = 0;
    for (size_t n = 0; n < notebook.GetPageCount(); ++n) {
      // Without the event: the dialog's model keeps the page it shows.
      if (static_cast<int>(n) != front) Bring(notebook, n);
      ++sight.pages;
      Tabs(notebook, around.back(), &hidden, &needed, &room);
      Walk(notebook, around, where + "page \"" + notebook.GetPageText(n).utf8_string() + "\": ");
    }
    if (front >= 0 && notebook.GetSelection() != front) Bring(notebook, static_cast<size_t>(front));
    for (size_t n = 0; n < hidden.size(); ++n) {
      if (!hidden[n]) continue;
      sight.unseen.push_back(utilFormat("%stab \"%s\" (the row needs %d of the %d the screen has room for)",
                                        where.c_str(), notebook.GetPageText(n).utf8_str().data(), needed, room));
    }
  }

  // The page at the front, laid out by the toolkit now rather than when
  // it next draws.
  void Bring(wxNotebook& notebook, size_t page) {
    notebook.ChangeSelection(page);
    gtk_container_check_resize(GTK_CONTAINER(top_));
  }

  // Every tab title whole on the tab row, unless the row of all of them
  // is wider than the dialog could grow on the screen: marks the titles it
  // hides, with the row's width and the screen's room for it.
  void Tabs(wxNotebook& notebook, const Area& row, std::vector<bool>* hidden, int* needed, int* room) {
    GtkNotebook* tabs = GTK_NOTEBOOK(notebook.GetHandle());
    std::vector<int> cut;
    int titles = 0;
    // What a tab takes beside its title, from two shown side by side.
    int padding = 0;
    int lastEnd = -1;
    for (int n = 0; n < gtk_notebook_get_n_pages(tabs); ++n) {
      GtkWidget* title = gtk_notebook_get_tab_label(tabs, gtk_notebook_get_nth_page(tabs, n));
      int natural = 0;
      gtk_widget_get_preferred_width(title, nullptr, &natural);
      titles += natural;
      const bool shown = gtk_widget_get_child_visible(title) && gtk_widget_get_mapped(title);
      const Area area = shown ? Place(title) : Area{};
      if (shown && row.Holds(area)) {
        if (lastEnd >= 0 && padding == 0) padding = area.x - lastEnd;
        lastEnd = area.x + area.width;
      } else {
        cut.push_back(n);
        lastEnd = -1;
      }
    }
    const int width = titles + gtk_notebook_get_n_pages(tabs) * padding;
    const int screenRoom = screenWidth_ - (frameWidth_ - row.width);
    if (width > screenRoom) return;
    for (int n : cut) (*hidden)[static_cast<size_t>(n)] = true;
    *needed = width;
    *room = screenRoom;
  }

  GtkWidget* top_;
  int frameWidth_ = 0;
  int screenWidth_ = 0;
};

}  // namespace

VyrEditSight VyrEditLookAt(wxDialog& dialog) {
  VYR_TRACE(dialog.GetTitle().utf8_string());
  gtk_container_check_resize(GTK_CONTAINER(dialog.GetHandle()));
  return Looker(dialog).sight;
}
