// What the pictures show while the mystery neuron's field is hidden: a plain neutral grey field
// (half way between the OFF red and the ON green in brightness) with a question mark, and the
// stimulus lit in white on that grey.

const Size = 500;
const NeutralGrey = 128;

export function hiddenFieldPixels() {
  const canvas = new OffscreenCanvas(Size, Size);
  const context = canvas.getContext("2d");
  context.fillStyle = `rgb(${NeutralGrey}, ${NeutralGrey}, ${NeutralGrey})`;
  context.fillRect(0, 0, Size, Size);
  context.fillStyle = "rgb(192, 192, 192)";
  context.font = `bold ${Size / 2}px DejaVu Sans, sans-serif`;
  context.textAlign = "center";
  context.textBaseline = "middle";
  context.fillText("?", Size / 2, Size / 2);
  return new Uint8Array(context.getImageData(0, 0, Size, Size).data.buffer);
}

// The stimulus picture lightens every lit pixel of the field and no other, so a pixel is lit
// where the two pictures differ.
export function hiddenStimulusPixels(fieldPixels, stimulusPixels) {
  const pixels = new Uint8Array(fieldPixels.length);
  for (let i = 0; i < pixels.length; i += 4) {
    const lit = fieldPixels[i] !== stimulusPixels[i] || fieldPixels[i + 1] !== stimulusPixels[i + 1] ||
      fieldPixels[i + 2] !== stimulusPixels[i + 2];
    const grey = lit ? 255 : NeutralGrey;
    pixels[i] = grey;
    pixels[i + 1] = grey;
    pixels[i + 2] = grey;
    pixels[i + 3] = 255;
  }
  return pixels;
}
