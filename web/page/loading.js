// Runs before the model's scripts, as a plain script, so that it runs where they cannot: says
// in place of "Loading the model…" why the page will not start, rather than leaving it there.
"use strict";

const FromDiskMessage =
  "This page cannot run when it is opened from the disk: the browser does not let a page from " +
  "a file load the model's code. Serve it and open the address the server prints: in the " +
  "Tessaly folder run \"bash scripts/serve-web.sh\", or run \"python3 -m http.server\" in this " +
  "folder, or copy the folder to any static web server.";

// The first reason stays: a later error is its consequence. From the disk that reason is the
// disk, whichever file the browser refused first.
function showLoadFailure(text) {
  if (document.body.dataset.ready !== "no") return;
  document.body.dataset.ready = "failed";
  const loading = document.getElementById("loading");
  loading.textContent = location.protocol === "file:" ? FromDiskMessage : text;
  loading.classList.add("failure");
  loading.setAttribute("role", "alert");
  loading.hidden = false;
}

// A file that does not load (caught on its way: load errors do not bubble) or code that throws
// before the page is ready.
window.addEventListener("error", (event) => {
  if (document.body?.dataset.ready === "yes") return;
  const source = event.target?.src;
  const what = source ? `${source.split("/").pop()} could not be loaded` : event.message || "an error";
  whenReadable(() => showLoadFailure(`The model could not be started: ${what}. ` +
    "Reload the page; if this stays, the web edition's files on the server are incomplete."));
}, true);
window.addEventListener("unhandledrejection", (event) => {
  whenReadable(() => showLoadFailure(`The model could not be started: ${event.reason}. ` +
    "Reload the page; if this stays, the web edition's files on the server are incomplete."));
});

function whenReadable(step) {
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", step);
  else step();
}

if (location.protocol === "file:") whenReadable(() => showLoadFailure(FromDiskMessage));
