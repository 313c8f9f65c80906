// The long-lived managers (progress, saving, scene loading, sound, analytics, ads…) live on one
// persistent object created by the first scene that runs; every scene builder calls this.
#pragma once

void AddSharedManagers();
