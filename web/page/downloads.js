// Files leave the page as downloads: a text exactly as the model wrote it, or a canvas as PNG.

function save(blob, fileName) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The model's texts are ASCII: one byte per character, line ends untouched.
export function downloadText(text, fileName) {
  save(new Blob([text], { type: "application/octet-stream" }), fileName);
}

export function downloadCanvas(canvas, fileName) {
  canvas.toBlob((blob) => save(blob, fileName), "image/png");
}
