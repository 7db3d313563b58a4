object Test: TFRMJ6
  Left = -2147483648
  Top = $7FFFFFFF
  Caption = 'It''s'
  Font.Style = [fsBold, fsItalic]
  object EdResu: TEdit
    Text = ''
    Color = $00FF00
    TabOrder = 2147483647
  end
  object Button1: TButton
    OnClick = Button1Click
    object Inner: TLabel
    end
  end
end
