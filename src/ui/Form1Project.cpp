// The form's side of projects: what counts as unsaved while a project is open.
#include "ui/Form1.h"

#include "ui/ProjectController.h"

namespace korvane {

bool Form1::hasUnsavedChanges() const {
    if (project_ && project_->active()) return project_->hasUnsavedChanges();
    return readDesignInput(*this) != savedInput_;
}

}  // namespace korvane
